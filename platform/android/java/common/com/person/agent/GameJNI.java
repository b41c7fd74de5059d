package com.person.agent;

/** The host's answer to the game's "getOnlineKey" task: the five advert thresholds. */
public final class GameJNI {
    private GameJNI() {}

    public static native void initOnlineKey(int lose, int select, int main, int home, int win);
}
