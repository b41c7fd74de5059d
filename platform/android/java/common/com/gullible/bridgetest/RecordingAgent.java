package com.gullible.bridgetest;

import com.person.agent.GameJNI;
import java.util.ArrayList;
import java.util.List;

/** What the test host's GameAgent does: record every task text and answer like a real host. */
public final class RecordingAgent {
    /** Every task text received, prefixed with the method that received it. */
    public static final List<String> tasks = new ArrayList<>();

    static final int[] THRESHOLDS = {3, 2, 1, 4, 5};
    static final String SD_CARD_ROOT = "/sdcard/存储";

    private RecordingAgent() {}

    public static void execTask(String json) {
        tasks.add("execTask " + json);
        if (json.contains("\"func\": \"getOnlineKey\"")) {
            GameJNI.initOnlineKey(THRESHOLDS[0], THRESHOLDS[1], THRESHOLDS[2], THRESHOLDS[3], THRESHOLDS[4]);
        }
    }

    public static String execStringTask(String json) {
        tasks.add("execStringTask " + json);
        return json.contains("\"func\": \"getSDCardRootPath\"") ? SD_CARD_ROOT : null;
    }

    public static boolean execBooleanTask(String json) {
        tasks.add("execBooleanTask " + json);
        if (json.contains("\"func\": \"hostFails\"")) {
            throw new IllegalStateException("the host failed on purpose");
        }
        return json.contains("\"func\": \"isOnline\"");
    }
}
