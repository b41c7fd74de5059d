package com.gullible.bridgetest;

/** Makes the game send the tasks that no screen sends yet, and reads back its settings. */
final class BridgeProbe {
    private BridgeProbe() {}

    static native void initBannerAd(String config);

    static native void showBannerAd();

    static native void exitGame();

    static native void exitGameFromNativeThread();

    static native String getSDCardRootPath();

    static native boolean booleanTask(String func);

    static native void setIsInReview(boolean on);

    static native void countLoseEvent();

    static native void showAdView();

    static native void hideAdView();

    static native String describeConfig();
}
