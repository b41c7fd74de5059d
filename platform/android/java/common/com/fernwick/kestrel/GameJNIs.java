package com.fernwick.kestrel;

/** Settings the host pushes into the game. Flags are 1 for true. */
public final class GameJNIs {
    private GameJNIs() {}

    public static native void setChannel(String channels, int version);

    public static native void postPress(int isMoreGame, int isNamed);

    public static native void isDebug(int isDebug);

    public static native void isMusice(int isMusic, int isAndGame3);

    public static native void sendAdList(String adList, String adListDefault, String bannerAdList,
            String bannerAdListDefault, int isStart);
}
