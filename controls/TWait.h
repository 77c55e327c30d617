#pragma once
// Runs some work on the shared thread pool while the wait screen is
// shown: modally over the application (Start returns when the work is over),
// or inside a block control, which is blocked meanwhile (Start returns at
// once). When the work ends, on the GUI thread: the screen goes, the closing
// step runs, and the TWait frees itself; do not use it after Start.
// The screen is the windows' library's (DefineFabricaTela); without it the
// wait is the same, with nothing shown.
//
// The work may change the screen and its progress bar through the TWait from
// its own thread: each change is handed to the GUI thread and waited for. An
// exception raised by the work is shown by the application's exception
// display (DialogKit::ShowException) on the GUI thread; the screen still
// goes and the closing step still runs. The work hands its result to the
// closing step through what both capture.
#include "controls/IProgressBar.h"
#include "controls/ITelaEspera.h"

#include <QString>
#include <functional>

class QEventLoop;
class QWidget;

class TWait {
public:
    using TProc = std::function<void()>;

    // A new wait with its screen; chain the setters, then Start.
    static TWait& Create(const QString& ATitle);
    TWait(const TWait&) = delete;
    TWait& operator=(const TWait&) = delete;

    TWait& SetTitle(const QString& ATitle);
    TWait& SetSubTitle(const QString& ASubTitle);
    TWait& HideSubTitle();
    // Keeps the screen centred on its old centre.
    TWait& SetWidth(int AWidth);
    TWait& SetAlphaBlendValue(int AValue);
    TWait& SetBlockControl(QWidget* AWinControl);
    TWait& SetMainProcess(TProc AMainProcedure);
    TWait& SetFinallyProcess(TProc AFinnalyProcedure);
    TWait& SetShowScreen(bool AValue);
    IProgressBar& ProgressBar();
    QString Content();

    // Runs the main process when one was set, otherwise AProcess.
    void Start(TProc AProcess = {});

    // Runs `AMethod` on the GUI thread and waits for it.
    static void Synchronize(const TProc& AMethod);

    // The screen while it exists (tests look at it).
    ITelaEspera* WaitForm() const;

    using TFabricaTela = std::function<ITelaEsperaRef()>;
    // The maker of the screens (null: none).
    static void DefineFabricaTela(TFabricaTela fabrica);

private:
    explicit TWait(const QString& ATitle);
    ~TWait();
    void ShowWaitForm();
    void finish();
    void onScreen(const std::function<void(ITelaEspera&)>& change);

    IProgressBarRef FProgressBar;
    ITelaEsperaRef FWaitForm;
    // GUI thread only.
    QString FTitle;
    QString FSubTitle;
    bool FBlocks = false;
    QEventLoop* m_loop = nullptr; // the modal wait without a screen
    TProc FMainProcess;
    TProc FFinnalyProcess;
    bool FShowScreen = true;
    bool m_started = false;
    bool m_inModal = false;
    bool m_deleteAfterModal = false;
};
