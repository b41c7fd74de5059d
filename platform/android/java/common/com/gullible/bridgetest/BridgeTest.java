package com.gullible.bridgetest;

import com.fernwick.kestrel.GameJNIs;
import com.gullible.engine.EngineRenderer;
import com.person.agent.GameJNI;
import com.tallowmark.tool.AdViewHelper;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * Plays the Android host against the real bridge library: calls every native entry point and
 * checks what the game stored (the store file on disk) and sent (the task texts). Run with the
 * argument "agent-without-string-task" against a GameAgent that lacks "execStringTask".
 */
public final class BridgeTest {
    private static int passed;
    private static final List<String> failures = new ArrayList<>();
    private static Path storeFile;

    private BridgeTest() {}

    public static void main(String[] args) throws IOException {
        boolean hasStringTask = !(args.length > 0 && args[0].equals("agent-without-string-task"));
        storeFile = Paths.get(System.getenv("XDG_DATA_HOME"), "gullible", "gullible.store");
        System.loadLibrary("gullible_jni");
        System.loadLibrary("gullible_jni_probe");

        checkLaunch();
        checkSettings();
        checkStoredMusicFlag();
        checkBannerTasks();
        checkPacing();
        checkAdView();
        checkStringTask(hasStringTask);
        checkBooleanTasks();
        checkOtherThreads();

        for (String failure : failures) {
            System.out.println("FAILED: " + failure);
        }
        System.out.println(passed + " passed, " + failures.size() + " failed");
        System.exit(failures.isEmpty() ? 0 : 1);
    }

    private static void checkLaunch() throws IOException {
        List<String> first = sent(() -> EngineRenderer.nativeInit(1280, 720));
        expectEqual("a rebuilt surface launches nothing again", List.of(),
                sent(() -> EngineRenderer.nativeInit(1280, 720)));
        expectEqual("launch asks for the pacing values, then prepares adverts",
                List.of("execTask { \"group\": \"common\", \"func\": \"getOnlineKey\", \"param\": {} }",
                        "execTask { \"group\": \"ad\", \"func\": \"initInterestitialAd\", \"param\": {} }"),
                first);
        expectContains("the host's answer arrives", BridgeProbe.describeConfig(), ";counts=3,2,1,4,5");
        expectEqual("the first launch is recorded", "b 0 FIRST_LAUNCH", storedLine("FIRST_LAUNCH"));
        expectEqual("one launch is counted", "i 1 Launch_Count", storedLine("Launch_Count"));
    }

    private static void checkSettings() {
        GameJNIs.setChannel("googleplay", 1002);
        GameJNIs.postPress(1, 0);
        GameJNIs.isDebug(0);
        GameJNIs.sendAdList("[\"a\"]", null, "banner", "", 1);
        GameJNI.initOnlineKey(3, 2, 1, 4, 5);
        expectEqual("settings reach GameConfig",
                "channels=googleplay;version=1002;moreGame=1;named=0;debug=0;music=0;andGame3=0"
                        + ";adLists=[\"a\"]||banner|;start=1;counts=3,2,1,4,5",
                BridgeProbe.describeConfig());

        GameJNIs.postPress(2, 1);
        expectContains("only 1 counts as true", BridgeProbe.describeConfig(), ";moreGame=0;named=1;");

        GameJNIs.setChannel(null, 7);
        expectContains("a null channel is empty", BridgeProbe.describeConfig(), "channels=;version=7;");

        GameJNIs.setChannel("渠道\u0000x", 8);
        expectContains("texts keep UTF-8 and NUL bytes", BridgeProbe.describeConfig(), "channels=渠道\u0000x;");

        char[] huge = new char[100_000];
        Arrays.fill(huge, 'c');
        GameJNIs.setChannel(new String(huge), 9);
        String described = BridgeProbe.describeConfig();
        int length = described.indexOf(";version=") - "channels=".length();
        expectEqual("a huge host text is cut", "65536", String.valueOf(length));
        GameJNIs.setChannel("googleplay", 1002);
    }

    private static void checkStoredMusicFlag() throws IOException {
        GameJNIs.isMusice(1, 0);
        expectContains("isMusice(1, 0) sets the flag", BridgeProbe.describeConfig(), ";music=1;andGame3=0;");
        expectEqual("isMusice(1, 0) stores nothing", null, storedLine("isMusic"));
        GameJNIs.isMusice(1, 1);
        expectEqual("isMusice(1, 1) stores isMusic", "b 1 isMusic", storedLine("isMusic"));
        GameJNIs.isMusice(0, 1);
        expectEqual("isMusice(0, 1) stores it off", "b 0 isMusic", storedLine("isMusic"));
    }

    private static void checkBannerTasks() throws IOException {
        String example = "execTask { \"group\": \"ad\", \"func\": \"initBannerAd\", \"param\": {\"BannerAD_Config\": [1,2]} }";
        expectEqual("initBannerAd sends the documented text", List.of(example), sent(() -> BridgeProbe.initBannerAd("[1,2]")));
        expectEqual("a config that is no JSON value is refused", List.of(),
                sent(() -> BridgeProbe.initBannerAd("1}, \"func\": \"gameExit\", \"x\": {")));

        GameJNIs.isDebug(1);
        expectEqual("debug with start shows the banner",
                List.of("execTask { \"group\": \"ad\", \"func\": \"showBannerAd\", \"param\": {} }"),
                sent(BridgeProbe::showBannerAd));
        BridgeProbe.setIsInReview(true);
        expectEqual("review shows no banner, even with start", List.of(), sent(BridgeProbe::showBannerAd));
        expectEqual("the review flag is stored", "b 1 IsInReview", storedLine("IsInReview"));
        BridgeProbe.setIsInReview(false);
        GameJNIs.isDebug(0);
    }

    private static void checkPacing() {
        String advert = "execTask { \"group\": \"ad\", \"func\": \"showInterstitialAd\", \"param\": {} }";
        List<String> texts = sent(() -> {
            for (int i = 0; i < 6; ++i) BridgeProbe.countLoseEvent();
        });
        expectEqual("lose count 3 asks on the 3rd and 6th loss", List.of(advert, advert), texts);
    }

    private static void checkAdView() {
        AdViewHelper.messages.clear();
        BridgeProbe.showAdView();
        BridgeProbe.hideAdView();
        expectEqual("the advert view gets 1 then 2", List.of(1, 2), AdViewHelper.messages);
    }

    private static void checkStringTask(boolean hasStringTask) {
        String[] root = new String[1];
        List<String> texts = sent(() -> root[0] = BridgeProbe.getSDCardRootPath());
        if (hasStringTask) {
            expectEqual("the string task text",
                    List.of("execStringTask { \"func\": \"getSDCardRootPath\", \"param\": {} }"), texts);
            expectEqual("the host's text comes back", RecordingAgent.SD_CARD_ROOT, root[0]);
        } else {
            expectEqual("without execStringTask nothing is sent", List.of(), texts);
            expectEqual("without execStringTask the text is empty", "", root[0]);
        }
        expectEqual("tasks still work after a missing method",
                List.of("execTask { \"group\": \"common\", \"func\": \"gameExit\", \"param\": {} }"),
                sent(BridgeProbe::exitGame));
    }

    private static void checkBooleanTasks() {
        expectEqual("the host's true comes back", "true", String.valueOf(BridgeProbe.booleanTask("isOnline")));
        expectEqual("a throwing host gives false", "false", String.valueOf(BridgeProbe.booleanTask("hostFails")));
        expectEqual("tasks still work after the host threw",
                List.of("execBooleanTask { \"func\": \"weird \\\"name\\\"\", \"param\": {} }"),
                sent(() -> BridgeProbe.booleanTask("weird \"name\"")));
    }

    private static void checkOtherThreads() {
        String exit = "execTask { \"group\": \"common\", \"func\": \"gameExit\", \"param\": {} }";
        expectEqual("a native thread reaches the host", List.of(exit, exit), sent(() -> {
            BridgeProbe.exitGameFromNativeThread();
            BridgeProbe.exitGameFromNativeThread();
        }));
        Thread ui = new Thread(() -> {
            GameJNIs.setChannel("from-ui", 1003);
            GameJNIs.isDebug(1);
        });
        ui.start();
        try {
            ui.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        expectContains("settings from the host's own thread", BridgeProbe.describeConfig(),
                "channels=from-ui;version=1003;moreGame=0;named=1;debug=1;");
    }

    /** The task texts the host received while `action` ran. */
    private static List<String> sent(Runnable action) {
        int before = RecordingAgent.tasks.size();
        action.run();
        return new ArrayList<>(RecordingAgent.tasks.subList(before, RecordingAgent.tasks.size()));
    }

    /** The store file's line for `key`, or null when the key is not stored. */
    private static String storedLine(String key) throws IOException {
        if (!Files.exists(storeFile)) return null;
        for (String line : Files.readAllLines(storeFile, StandardCharsets.UTF_8)) {
            if (line.endsWith(" " + key) && (line.startsWith("b ") || line.startsWith("i "))) return line;
        }
        return null;
    }

    private static void expectEqual(String what, Object expected, Object actual) {
        if (expected == null ? actual == null : expected.equals(actual)) {
            ++passed;
        } else {
            failures.add(what + ": expected <" + expected + "> but got <" + actual + ">");
        }
    }

    private static void expectContains(String what, String text, String part) {
        if (text.contains(part)) {
            ++passed;
        } else {
            failures.add(what + ": <" + part + "> not in <" + text + ">");
        }
    }
}
