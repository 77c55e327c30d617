#pragma once
// Where the maker's external PDF program lives and what it is told about this
// system. One instance for the program.
#include <QString>

class TTOVEXConfigSingleton {
public:
    // The single instance, made on the first call: the program folder as the
    // program's folder, its "cache" folder (created when missing) as the
    // temporary folder.
    static TTOVEXConfigSingleton& GetInstance();
    // Refuses: the instance comes from GetInstance().
    [[noreturn]] static void Create();

    QString Sistema() const { return FSistema; }
    bool Requerido() const { return FRequerido; }
    QString Instalador() const { return FInstalador; }
    QString PastaInstalacao() const { return FPastaInstalacao; }
    QString PastaTemporaria() const { return FPastaTemporaria; }

private:
    TTOVEXConfigSingleton();
    TTOVEXConfigSingleton(const TTOVEXConfigSingleton&) = delete;
    TTOVEXConfigSingleton& operator=(const TTOVEXConfigSingleton&) = delete;

    QString FSistema;
    bool FRequerido;
    QString FInstalador;
    QString FPastaInstalacao;
    QString FPastaTemporaria;
};
