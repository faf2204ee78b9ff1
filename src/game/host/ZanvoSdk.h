#pragma once

/// The bridge to the host application (see docs/host.md). Each function calls one static Java method; when there is
/// no Java VM, the host lacks the method or the method throws, it gives nothing, 0 or the empty text.
/// For the rendering thread only.
extern "C" {

void ZanvoSdkOsVibrateEnable();
void ZanvoSdkOsVibrateDisable();
void ZanvoSdkOsVibrateStart(int duration);

/// 1 or 0.
int ZanvoSdkOsGetSdCardExist();
/// At most 511 bytes, valid until the next call.
const char* ZanvoSdkOsGetSdCardPath();
int ZanvoSdkOsGetSdFreeSize();
int ZanvoSdkOsGetRomFreeSize();
/// At most 127 bytes, valid until the next call.
const char* ZanvoSdkOsGetPhoneModel();

void ZanvoSdkOsLogin();
void ZanvoSdkOsLogout();

void ZanvoSdkOsSetCoin(int total);
void ZanvoSdkOsGainCoin(const char* reason, int amount, int total);
void ZanvoSdkOsCostCoin(const char* reason, int amount, int total);

void ZanvoSdkOsSetEvent(const char* name, const char* value);
void ZanvoSdkOsSetEventBegin(const char* name);
void ZanvoSdkOsSetEventEnd(const char* name);

void ZanvoSdkShowFeedback();
/// Hands a picture file to the host's WeChat share. A null path does nothing.
void ZanvoSdkOsWixinShare(const char* path);

/// Creates one private directory, without its parents. 0 when it exists afterwards, -1 for a null path, -3 on failure.
int ZanvoSdkOsCreateDir(const char* path);
/// Removes a directory with all it holds; links are removed, never followed. 0 on success, -1 for a null path,
/// -2 when there is no such directory, -3 when something could not be removed.
int ZanvoSdkOsDeleteDir(const char* path);
}
