#pragma once
// The game's calls into the app's Java side.
//
// The operations below are what game code calls; each ends in one of three primitives that an
// implementation supplies: a static method of the activity class "com/orvane/wellbogame/Wellbo"
// without arguments (signature "()Lcom/orvane/wellbogame/Wellbo;"), one taking a string
// ("(Ljava/lang/String;)V"), and the engine's open-address call (the full-screen
// advertisement request). Nothing the Java side returns is used.
//
// Implementations: JniJavaBridge (jni/, Android and the host JVM test), DesktopJavaBridge
// (desktop/: log and trace), RecordingJavaBridge (tests). Until one is installed the process
// has a bridge that only logs.
//
// Rendering thread only. The zoom callback from the Java side comes the other way
// (frame/ZoomCallback.h).

#include <memory>
#include <string>

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    static JavaBridge& instance();
    // Installs the process's bridge (nullptr puts back the logging one).
    static void setInstance(std::unique_ptr<JavaBridge> bridge);

    // --- operations the game calls -----------------------------------------------------------
    // Shows / hides the Java side's more-games button ("showMore" / "hideMore").
    void showMore();
    void hideMore();
    void ORBPromotion_ShowMoreButton() { showMore(); }
    void ORBPromotion_HideMoreButton() { hideMore(); }
    // Writes "isMainScreen" = flag and flushes the store first (the Java side reads it when
    // the method runs), then calls "mainScreenTrue" or "mainScreenFalse".
    void setMainScreen(bool flag);
    // The language chosen in the game, as decimal text, to "call_multilang".
    void call_multilang(int language);
    void setPopupLanguage(int language) { call_multilang(language); }
    // The back key on the title with no popup open: the Java side decides how the app is left.
    void getInstance();
    // Full-screen advertisement: opens "admob" followed directly by the ad unit id.
    void Full_Ad_Show();

    // The advertisement unit id (build setting WELLBO_AD_UNIT_ID, environment override of the
    // same name).
    static std::string adUnitId();
    // The text Full_Ad_Show hands to the open-address call.
    static std::string adRequestText() { return "admob" + adUnitId(); }

    // The class whose static methods the game calls.
    static constexpr const char* kActivityClass = "com/orvane/wellbogame/Wellbo";

protected:
    // --- primitives --------------------------------------------------------------------------
    virtual void callStatic(const std::string& method);
    virtual void callStaticWithText(const std::string& method, const std::string& text);
    virtual void openAddress(const std::string& address);
};

