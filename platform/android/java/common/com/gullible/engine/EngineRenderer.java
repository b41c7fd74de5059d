package com.gullible.engine;

/** The engine's renderer: tells the game each time its drawing surface is created. */
public final class EngineRenderer {
    private EngineRenderer() {}

    public static native void nativeInit(int width, int height);
}
