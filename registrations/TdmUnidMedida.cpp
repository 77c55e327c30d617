/*
 * Loads the table CADUNIMEDIDA into a client dataset, narrows it in memory by three texts and
 * writes the changes back in one transaction once the user confirms. iniciaForm loads the rows and
 * takes from the client's data the year that decides how the TCE code is shown. pesquisar stores
 * its texts in members that the filter handler reads for each row. Edits stay pending until salvar
 * applies them or cancelar drops them.
 */
#include "registrations/TdmUnidMedida.h"

#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "registrations/GravacaoCadastro.h"

namespace TdmUnidMedida_ {

// Only the field is put in capitals here, so texto must already be; pesquisar sees to that. An
// empty text accepts every row, while a missing field rejects any other text.
bool contem(const TDataSet& ds, const char* campo, const QString& texto)
{
    if (texto.isEmpty())
        return true;
    const TField* f = ds.FindField(QString::fromLatin1(campo));
    return f && f->AsString().toUpper().contains(texto);
}

} // namespace TdmUnidMedida_

TdmUnidMedida::TdmUnidMedida()
{
    sqlUnidMedida.setSQL(QStringLiteral("SELECT * FROM CADUNIMEDIDA"));
    dspUnidMedida.setDataSet(&sqlUnidMedida);
    dspUnidMedida.UpdateMode = TUpdateMode::upWhereKeyOnly;
    dspUnidMedida.OnGetTableName = [] { return QStringLiteral("CADUNIMEDIDA"); };
    cdsUnidMedida.setProvider(&dspUnidMedida);
    cdsUnidMedida.AfterOpen = [](TDataSet& ds) {
        // Locked each time the dataset opens, so SIGLA and DESCRICAO can't be edited while
        // SIGLA_TCE still can.
        for (const char* nome : {"SIGLA", "DESCRICAO"})
            if (TField* f = ds.FindField(QString::fromLatin1(nome)))
                f->setReadOnly(true);
        if (TField* f = ds.FindField(QStringLiteral("SIGLA_TCE")))
            f->setDisplayWidth(3);
    };
    // The typed texts are compared here, never parsed as a filter expression.
    cdsUnidMedida.OnFilterRecord = [this](TDataSet& ds, bool& aceita) {
        using namespace TdmUnidMedida_;
        // All three must hold: with "KG" as the only text, just SIGLA decides.
        aceita = contem(ds, "SIGLA", m_sigla) && contem(ds, "DESCRICAO", m_descricao)
                 && contem(ds, "SIGLA_TCE", m_siglaTCE);
    };
    cdsUnidMedida.OnReconcileError = [](TClientDataSet&, const Exception&, TUpdateKind, TReconcileAction& acao) {
        acao = TReconcileAction::raSkip;
    };
    registra(sqlUnidMedida, QStringLiteral("sqlUnidMedida"));
    registra(cdsUnidMedida, QStringLiteral("cdsUnidMedida"));
}

TdmUnidMedida::~TdmUnidMedida() = default;

void TdmUnidMedida::iniciaForm()
{
    cdsUnidMedida.Close();
    cdsUnidMedida.Open();
    if (DM) {
        if (!DM->CdsCliente.Active())
            DM->CdsCliente.Open();
        // A year that isn't a number gives 0, and so the plain display below.
        Ano = DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed().toInt();
    }
    // 2024 gives false, 2025 and later true.
    TresDigitos = Ano >= 2025;
}

void TdmUnidMedida::pesquisar(const QString& siglaKWIM, const QString& descricao, const QString& siglaTCE)
{
    // Switched off while the texts change, so no row is tested against a mix of old and new ones.
    cdsUnidMedida.setFiltered(false);
    m_sigla = siglaKWIM.trimmed().toUpper();
    m_descricao = descricao.trimmed().toUpper();
    m_siglaTCE = siglaTCE.trimmed().toUpper();
    cdsUnidMedida.setFiltered(true);
    cdsUnidMedida.Refresh();
    cdsUnidMedida.First();
}

bool TdmUnidMedida::salvar()
{
    if (Pergunta(QStringLiteral("Deseja realmente salvar as alterações?"), mtConfirmation, mbYesNo, mbYes) != mrYes)
        return false;
    TFDConnection& conexao = *Conexao();
    try {
        // Handed to AplicaNumaTransacao, so a row still being typed is posted as part of the save.
        const auto posta = [this] {
            if (EmEdicao(cdsUnidMedida))
                cdsUnidMedida.Post();
        };
        if (!AplicaNumaTransacao(conexao, {&cdsUnidMedida}, Erros, posta)) {
            Mostra_Mensagem(QStringLiteral("Erro as salvar as alterações!"), mtError, {mbOK});
            return false;
        }
    } catch (const std::exception& e) {
        Mensagem_OK(QStringLiteral("Erro ao salvar as alterações! ") + TextoDe(e), mtWarning);
        return false;
    }
    Mostra_Mensagem(QStringLiteral("Alterações salvas com sucesso!"), mtInformation, {mbOK});
    return true;
}

void TdmUnidMedida::cancelar()
{
    if (Pergunta(QStringLiteral("Deseja realmente cancelar as alterações?"), mtConfirmation, mbYesNo, mbNo) != mrYes)
        return;
    // The open row is cancelled first, then the changes already posted.
    if (EmEdicao(cdsUnidMedida))
        cdsUnidMedida.Cancel();
    cdsUnidMedida.CancelUpdates();
}

QString TdmUnidMedida::TresAlgarismos(const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    // "7" gives "007" and "1234" stays whole; blank or non-numeric text gives "000".
    return QString::asprintf("%.3d", ok ? n : 0);
}

QString TdmUnidMedida::TextoSiglaTCE(const TField& campo) const
{
    // Up to 2024 the field's own display text is used unchanged.
    return TresDigitos ? TresAlgarismos(campo.AsString()) : campo.DisplayText();
}
