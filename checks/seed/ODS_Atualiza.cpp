// The seed of the sustainable-development goals and targets.
#include "checks/TVerificacoesCadastro.h"
#include "checks/seed/ODS_Listas.h"
#include "checks/seed/STN_ListaSemente.h"

#include "core/FuncoesMensagens.h"
#include "platform/base/Exception.h"

#include <QScopeGuard>

// Goals are written first, then each goal's targets with the goal's key. A row that fails is noted
// in VErros and the rest go on; only an exception outside grava ends the routine early.
void TVerificacoesCadastro::ATUALIZA_OBJETIVO_META_ODS()
{
    // Runs on every way out, including the early return after the error message. Exceptions are
    // swallowed because one that escaped from the guard's destructor would end the program.
    const auto fim = qScopeGuard([this] {
        try {
            // Left open, RETORNA_FONTE_STN would take its rows for FONTE_STN's.
            CDSAUX.Close();
            FechaConexoes();
        } catch (...) {
        }
    });
    // VErros is a member, so text from an earlier run would otherwise be reported again. Each new
    // failure replaces the one before, and the last one is what gets reported.
    VErros.clear();
    QStringList semTexto, textosMantidos;

    // Finds the row by its number alone and writes it; one apply per row. A
    // row the list gives no text keeps its stored text and is never added.
    auto grava = [&](const QString& tabela, const QString& campoNumero, int numero, const QString& campoTexto,
                     const std::optional<QString>& texto, const std::vector<std::pair<QString, Variant>>& outros) {
        try {
            if (CDSAUX.Locate(campoNumero, Variant(qint64(numero)))) {
                CDSAUX.Edit();
            } else {
                // Leaving before Append means that the dataset is not left with a half-made row.
                if (!texto) {
                    semTexto << QString::number(numero);
                    return;
                }
                CDSAUX.Append();
                // Only a new row gets a key. An existing one keeps its own, which the targets of a
                // goal refer to.
                CDSAUX.FieldByName(QStringLiteral("PK_") + tabela).setValue(ListaSemente::NovaChave(Conexao, tabela));
            }
            // These fields are written to existing rows too, so a stored target is linked again to
            // the goal the list gives it.
            for (const auto& [campo, valor] : outros)
                CDSAUX.FieldByName(campo).setValue(valor);
            CDSAUX.FieldByName(campoNumero).setAsInteger(numero);
            if (texto)
                CDSAUX.FieldByName(campoTexto).setAsString(*texto);
            CDSAUX.Post();
            // With -1 there is no limit on errors, and the result is the number of rejected rows.
            // A rejected change is cancelled, or it would be sent again with the next row's apply.
            if (CDSAUX.ApplyUpdates(-1) > 0) {
                VErros = QStringLiteral("Erro :") + ListaSemente::PrimeiroErro(CDSAUX);
                CDSAUX.CancelUpdates();
            } else if (!texto) {
                textosMantidos << QString::number(numero);
            }
        } catch (const std::exception& e) {
            VErros = QStringLiteral("Erro :") + ListaSemente::Mensagem(e);
            try {
                // A row still being edited is cancelled first, then the changes waiting to be
                // applied. The inner catch keeps a failed clean-up from stopping the remaining
                // rows.
                if (CDSAUX.State() == TDataSetState::dsEdit || CDSAUX.State() == TDataSetState::dsInsert)
                    CDSAUX.Cancel();
                CDSAUX.CancelUpdates();
            } catch (...) {
            }
        }
    };
    auto abre = [this](const QString& sql) {
        CDSAUX.Close();
        CDSAUX.setCommandText(sql);
        CDSAUX.Open();
    };

    try {
        // Both lists are built before the first query, so an exception here comes before anything
        // is written.
        const std::vector<ODSListas::TObjetivo> objetivos = ODSListas::Objetivos();
        const std::vector<ODSListas::TMeta> metas = ODSListas::Metas();
        abre(QStringLiteral("select * from objetivo_ods"));
        for (const ODSListas::TObjetivo& o : objetivos)
            grava(QStringLiteral("OBJETIVO_ODS"), QStringLiteral("OBJETIVOODS"), o.numero,
                  QStringLiteral("OBJETIVOODSNOME"), o.texto, {});
        for (const ODSListas::TObjetivo& o : objetivos) {
            // The key is read back from the database, not kept from grava. This serves new and
            // existing goals alike and shows when a goal was not stored.
            CDSAUX.Close();
            CDSAUX.setCommandText(QStringLiteral("select pk_objetivo_ods from objetivo_ods where objetivoods = :OBJETIVOODS"));
            CDSAUX.Params().ParamByName(QStringLiteral("OBJETIVOODS")).setValue(Variant(qint64(o.numero)));
            CDSAUX.Open();
            // The value is taken before Close, while the row is still there. No row gives a null
            // key, which the test below catches.
            const Variant chave = CDSAUX.IsEmpty() ? Variant() : CDSAUX.FieldByName(QStringLiteral("PK_OBJETIVO_ODS")).Value();
            CDSAUX.Close();
            // A goal the database did not take: its targets would point nowhere.
            if (chave.isNull()) {
                VErros = QStringLiteral("Objetivo ODS %1 não gravado: suas metas não foram gravadas").arg(o.numero);
                continue;
            }
            // CDSAUX is shared by the key query and the targets, so the target table is opened
            // again for each goal.
            abre(QStringLiteral("select * from meta_ods"));
            for (const ODSListas::TMeta& m : metas)
                if (m.objetivo == o.numero)
                    grava(QStringLiteral("META_ODS"), QStringLiteral("METAODS"), m.numero, QStringLiteral("METAODSNOME"),
                          m.texto, {{QStringLiteral("FK_OBJETIVO_ODS"), chave}});
        }
    } catch (const std::exception& e) {
        // The user sees this message at once, and the return skips the final report.
        VErros = QStringLiteral("Atualizando Objetivos e Metas ODS ") + QChar(13) + QStringLiteral("Erro: ")
            + ListaSemente::Mensagem(e);
        Mensagem_OK(VErros, mtError);
        return;
    }
    ListaSemente::RelataFaltas(
        Conexao, VErros,
        {ListaSemente::Relacao(QStringLiteral("Metas ODS não incluídas por falta de texto na lista: %1"), semTexto),
         ListaSemente::Relacao(QStringLiteral("Metas ODS que mantiveram o texto gravado, que a lista não traz: %1"),
                               textosMantidos)},
        QStringLiteral("META_ODS"), FDB);
}
