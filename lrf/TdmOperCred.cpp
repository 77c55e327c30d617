/*
 * Holds the credit operation answers as a single row that stays open for editing. carregaXML reads
 * the stored document through cdsXML into cdsDados, responde sets one answer, salvar checks and
 * stores the row and reopens it, and sair throws away what was not saved.
 */
#include "lrf/TdmOperCred.h"

#include "core/FuncoesMensagens.h"
#include "lrf/DocumentoLRF.h"
#include "lrf/DocumentoOperCredLRF.h"

TdmOperCred::TdmOperCred()
{
    cdsDados.setName(QStringLiteral("cdsDados"));
    cdsXML.setName(QStringLiteral("cdsXML"));
    DocumentoLRF::Declara(cdsDados, DocumentoOperCredLRF::Campos());
}

const QStringList& TdmOperCred::Perguntas()
{
    static const QStringList p = {QStringLiteral("contOpCredito"),    QStringLiteral("opCredVedadas"),
                                  QStringLiteral("captacaoAntec"),    QStringLiteral("recebimentoAntec"),
                                  QStringLiteral("assuncaoDireta"),   QStringLiteral("assuncaoObrig")};
    return p;
}

// The rows are copied into the declared dataset, so its fields come from Campos() and not from the
// stored file. MergeChangeLog makes the loaded rows the baseline to which sair returns. Without a
// stored row a new one is started.
void TdmOperCred::carregaXML()
{
    DocumentoLRF::Declara(cdsDados, DocumentoOperCredLRF::Campos());
    cdsXML.Close();
    if (DocumentoLRF::Existe(DocumentoOperCredLRF::Nome)) {
        DM->LOAD_XML_DB(cdsXML, DocumentoLRF::Caminho(DocumentoOperCredLRF::Nome), false);
        if (cdsXML.Active())
            DocumentoLRF::CopiaRegistros(cdsXML, cdsDados);
        cdsDados.MergeChangeLog();
    }
    if (cdsDados.IsEmpty()) {
        cdsDados.Append();
    } else {
        cdsDados.First();
        cdsDados.Edit();
    }
}

void TdmOperCred::responde(const QString& campo, int valor)
{
    // A field can be set only while the row is in edit or insert.
    if (cdsDados.State() == TDataSetState::dsBrowse)
        cdsDados.Edit();
    cdsDados.FieldByName(campo).setAsInteger(valor);
}

bool TdmOperCred::salvar()
{
    LimparMsgs();
    cdsDados.updateRecord();
    // The institution and the description are required only when this answer is 1; any other
    // answer skips both checks.
    if (cdsDados.FieldByName(QStringLiteral("contOpCredito")).AsInteger() == 1) {
        const auto falta = [this](const QString& mensagem, const char* controle) {
            MsgErro = mensagem;
            ComponenteFocus = QString::fromLatin1(controle);
            Mostra_Mensagem(mensagem, mtWarning, {mbOK});
            return false;
        };
        if (cdsDados.FieldByName(QStringLiteral("institFinanc")).AsString().trimmed().isEmpty())
            return falta(QStringLiteral("Informe o Número da Instituição Financeira!"), "edtNumInstituicaoFinanceira");
        if (cdsDados.FieldByName(QStringLiteral("descricao")).AsString().trimmed().isEmpty())
            return falta(QStringLiteral("Informe a descrição da ocorrência!"), "memoDescricao");
    }
    cdsDados.Post();
    const bool ok = DocumentoLRF::Grava(cdsDados, DocumentoOperCredLRF::Nome, true);
    // Unlike the failed checks above, this one shows no message; the text is left in MsgErro for
    // the caller.
    if (!ok)
        MsgErro = QStringLiteral("Erro ao salvar os dados!");
    // Done after a failed store too, so the row can be corrected and saved again.
    cdsDados.First();
    cdsDados.Edit();
    return ok;
}

void TdmOperCred::sair()
{
    // Cancel drops the row being typed; CancelUpdates then undoes posted changes still in the
    // change log.
    if (cdsDados.State() == TDataSetState::dsInsert || cdsDados.State() == TDataSetState::dsEdit)
        cdsDados.Cancel();
    cdsDados.CancelUpdates();
}
