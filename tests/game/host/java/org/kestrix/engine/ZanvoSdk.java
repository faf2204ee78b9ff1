package org.kestrix.engine;

import static org.kestrix.engine.CallLog.record;

public final class ZanvoSdk {
    public static void ZanvoSdkOsVibrateEnable() { record("VibrateEnable"); }

    public static void ZanvoSdkOsVibrateDisable() { record("VibrateDisable"); }

    public static void ZanvoSdkOsVibrateStart(int duration) { record("VibrateStart", duration); }

    public static boolean ZanvoSdkOsGetSdCardExist() {
        record("GetSdCardExist");
        return true;
    }

    public static String ZanvoSdkOsGetSdCardPath() {
        record("GetSdCardPath");
        return CallLog.answer();
    }

    public static int ZanvoSdkOsGetSdFreeSize() {
        record("GetSdFreeSize");
        return 4096;
    }

    public static int ZanvoSdkOsGetRomFreeSize() {
        record("GetRomFreeSize");
        return 512;
    }
}
