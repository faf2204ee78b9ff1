package org.kestrix.game;

import static org.kestrix.engine.CallLog.record;

import org.kestrix.engine.CallLog;

public final class KestrixActivity {
    public static void ZanvoSdkOsLogin() { record("Login"); }

    public static void ZanvoSdkOsLogout() { record("Logout"); }

    public static void ZanvoSdkOsSetCoin(int total) { record("SetCoin", total); }

    public static void ZanvoSdkOsGainCoin(String why, int amount, int total) { record("GainCoin", why, amount, total); }

    public static void ZanvoSdkOsCostCoin(String why, int amount, int total) { record("CostCoin", why, amount, total); }

    public static void ZanvoSdkOsSetEvent(String name, String value) { record("SetEvent", name, value); }

    public static void ZanvoSdkOsSetEventBegin(String name) { record("SetEventBegin", name); }

    public static void ZanvoSdkOsSetEventEnd(String name) { record("SetEventEnd", name); }

    public static void ZanvoSdkShowFeedback() { record("ShowFeedback"); }

    public static void ZanvoSdkOsWixinShare(String path) { record("WixinShare", path); }

    public static String getPhoneModel() {
        record("getPhoneModel");
        return CallLog.answer();
    }
}
