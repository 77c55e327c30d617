/*
 * Creates DM at program start in a fixed order: KWIM.INI is checked, an earlier DM is deleted, and
 * the new one is built. A configuration that cannot be used and a failed construction both leave
 * as an Exception with a Portuguese text, so the caller can show either in the same way.
 */
#include "app/StartupConfig.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TFDConnection.h"
#include "platform/ini/TIniFile.h"

#include <QDir>

namespace StartupConfig_ {

// The engine's text goes below the explanation; it never holds the password.
QString explicaFalhaAbertura(const std::exception& e)
{
    QString base;
    // Finding the path may itself raise; the message then goes out without a path instead of
    // losing the first error.
    try {
        base = Caminho_Base_Ano();
    } catch (const std::exception&) {
        base.clear();
    }
    QString why = QStringLiteral("Não foi possível abrir a base de dados %1");
    QString detalhe = QString::fromUtf8(e.what());
    // An engine error has a kind that picks the sentence, and unlisted kinds keep the general one.
    // Other exceptions supply just the detail.
    if (const auto* fb = dynamic_cast<const EFDDBEngineException*>(&e)) {
        detalhe = fb->Message();
        switch (fb->kind()) {
        case EFDDBEngineException::ekCannotOpenDatabase:
            why = QStringLiteral("Base de dados não encontrada ou inacessível: %1");
            break;
        case EFDDBEngineException::ekServerGone:
            why = QStringLiteral("O servidor da base de dados não respondeu: %1");
            break;
        case EFDDBEngineException::ekUserPwdInvalid:
            why = QStringLiteral("Usuário ou senha do banco de dados recusados ao abrir %1");
            break;
        default:
            break;
        }
    } else if (const auto* ex = dynamic_cast<const Exception*>(&e)) {
        detalhe = ex->Message();
    }
    // The path is filled in before the detail is appended, so a "%1" inside the engine's text is
    // not taken for a place marker.
    return why.arg(base) + QStringLiteral("\r\rDescrição do problema: ") + detalhe;
}

} // namespace StartupConfig_

void VerificaConfiguracao()
{
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("KWIM.INI")));
    switch (ini.State()) {
    case TIniFile::FileState::Missing:
        throw Exception(QStringLiteral("Arquivo de configuração não encontrado: %1\r"
                                       "Verifique a instalação do sistema.")
                            .arg(QDir::toNativeSeparators(ini.FileName())));
    case TIniFile::FileState::Unreadable:
        throw Exception(QStringLiteral("Não foi possível ler o arquivo de configuração %1:\r%2")
                            .arg(QDir::toNativeSeparators(ini.FileName()), ini.ErrorText()));
    case TIniFile::FileState::Readable:
        break;
    }
}

void CriaModuloDados()
{
    VerificaConfiguracao();
    delete DM;
    // Cleared before the construction, so code that runs meanwhile sees null and not the deleted
    // module.
    DM = nullptr;
    try {
        DM = new TDM();
    } catch (const std::exception& e) {
        DM = nullptr;
        throw Exception(StartupConfig_::explicaFalhaAbertura(e));
    }
}
