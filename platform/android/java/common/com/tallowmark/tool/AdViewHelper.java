package com.tallowmark.tool;

import java.util.ArrayList;
import java.util.List;

/** The host's advert view as the test host plays it: it records every message. */
public final class AdViewHelper {
    public static final List<Integer> messages = new ArrayList<>();

    private AdViewHelper() {}

    public static void nativeSendMsg(int message) {
        messages.add(message);
    }
}
