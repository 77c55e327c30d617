/*
 * Keeps the rows of one stored document in an in-memory dataset, checks each row before it is
 * posted, and writes the document back on request. Loading raises m_carregando, which silences the
 * two row events wired in the constructor, so stored rows enter as they are. Outside a load, a
 * post goes through CdsPubBeforePost, which refuses a row by throwing EAbort after its message.
 * The period list is a second dataset, rebuilt from the current row's report type before a period
 * can be picked from it.
 */
#include "lrf/TdmPubLRF.h"

#include "core/FuncoesMensagens.h"
#include "lrf/DocumentoLRF.h"
#include "lrf/DocumentoPubLRF.h"
#include "platform/base/Exception.h"
#include "platform/os/Relogio.h"

namespace TdmPubLRF_ {

// Trimming makes a field that holds nothing but spaces count as blank in the checks that use this.
QString aparado(const TClientDataSet& cds, const char* campo)
{
    return cds.FieldByName(QString::fromLatin1(campo)).AsString().trimmed();
}

// Ends the post it is called from: EAbort leaves the row unposted and still being edited. The
// message is shown here because EAbort is a silent exception, so a caller that catches it has
// nothing more to report.
[[noreturn]] void recusa(const QString& mensagem)
{
    Mostra_Mensagem(mensagem, mtWarning, {mbOK});
    throw EAbort();
}

QString obrigatorioPublicado(const char* campo)
{
    return QStringLiteral("Campo \"%1\" é obrigatório quando o campo \"Publicado?\" for \"1 - Sim\"!")
        .arg(QString::fromUtf8(campo));
}

} // namespace TdmPubLRF_

TdmPubLRF::TdmPubLRF()
{
    CdsPub.setName(QStringLiteral("CdsPub"));
    Cdstipo.setName(QStringLiteral("Cdstipo"));
    // The handlers capture this, so the datasets must not outlive the module; being its members,
    // they do not.
    CdsPub.BeforePost = [this](TDataSet&) { CdsPubBeforePost(); };
    CdsPub.OnNewRecord = [this](TDataSet&) { CdsPubNewRecord(); };
    DocumentoLRF::Declara(CdsPub, DocumentoPubLRF::Campos());
    Cdstipo.FieldDefs().Add(QStringLiteral("Codigo"), TFieldType::ftInteger);
    Cdstipo.FieldDefs().Add(QStringLiteral("Descr"), TFieldType::ftString, 100);
}

void TdmPubLRF::carregaXML()
{
    // Raised before the copy because appending stored rows fires the same events as typing:
    // without it the defaults would be written into them and an incomplete stored row would be
    // refused.
    m_carregando = true;
    try {
        DocumentoLRF::Declara(CdsPub, DocumentoPubLRF::Campos());
        DocumentoLRF::Carrega(CdsPub, DocumentoPubLRF::Nome, DocumentoLRF::Copia::Texto);
    } catch (...) {
        // The flag must drop on failure too, or later posts would go through unchecked.
        m_carregando = false;
        throw;
    }
    m_carregando = false;
    CdsPub.First();
}

void TdmPubLRF::CdsPubNewRecord()
{
    // A row being copied from the document gets its values from there, not from these defaults.
    if (m_carregando)
        return;
    CdsPub.FieldByName(QStringLiteral("DataPub")).setAsDateTime(Relogio::agora());
    CdsPub.FieldByName(QStringLiteral("LocalPub")).setAsString(QStringLiteral("Digite o local onde foi publicado..."));
    CdsPub.FieldByName(QStringLiteral("PeriodoReferencia")).setAsString(QStringLiteral("1"));
}

void TdmPubLRF::CdsPubBeforePost()
{
    using TdmPubLRF_::aparado;
    using TdmPubLRF_::obrigatorioPublicado;
    using TdmPubLRF_::recusa;
    if (m_carregando)
        return;
    // The order of the checks decides which message the user sees, since the first failure throws
    // and ends the method.
    if (aparado(CdsPub, "mesGeracao").isEmpty())
        recusa(QStringLiteral("Campo \"Mês da Geração\" é obrigatório!"));
    if (aparado(CdsPub, "TipoRel").isEmpty())
        recusa(QStringLiteral("Campo \"Tipo do Relatório\" é obrigatório!"));
    const QString publicado = aparado(CdsPub, "publicado");
    if (publicado.isEmpty())
        recusa(QStringLiteral("Campo \"Publicado?\" é obrigatório!"));
    if (publicado == QLatin1String("1")) {
        // The date is tested for null instead of by its text, unlike the other three fields.
        if (CdsPub.FieldByName(QStringLiteral("DataPub")).IsNull())
            recusa(obrigatorioPublicado("Data de Publicação"));
        if (aparado(CdsPub, "LocalPub").isEmpty())
            recusa(obrigatorioPublicado("Local de Publicação"));
        if (aparado(CdsPub, "PeriodoReferencia").isEmpty())
            recusa(obrigatorioPublicado("Período de Referência"));
        if (aparado(CdsPub, "exercReferencia").isEmpty())
            recusa(obrigatorioPublicado("Exercício de Referência"));
    } else if (publicado == QLatin1String("2")) {
        // An unpublished row keeps no publication data, so the defaults set by CdsPubNewRecord are
        // wiped here. PeriodoReferencia becomes blank as well, which makes the period test below
        // pass it over.
        for (const char* campo : {"DataPub", "LocalPub", "PeriodoReferencia", "exercReferencia"})
            CdsPub.FieldByName(QString::fromLatin1(campo)).Clear();
    }
    // Read after the branch above so that it sees the cleared value. A blank period is accepted
    // here; a published row with a blank one has already been refused.
    const QString periodo = aparado(CdsPub, "PeriodoReferencia");
    if (!periodo.isEmpty() && (periodo < QLatin1String("1") || periodo > QLatin1String("6")))
        recusa(QStringLiteral("Período de Referência inválido! Aperte \"F2\" para visualizar opções!"));
}

bool TdmPubLRF::salvar()
{
    // Posts a pending row first, so the document includes what was just typed. With the dataset in
    // browse state there is nothing to post and the rows go straight to the store.
    if (CdsPub.State() == TDataSetState::dsInsert || CdsPub.State() == TDataSetState::dsEdit) {
        try {
            CdsPub.CheckBrowseMode();
        } catch (const EAbort&) {
            return false; // the row check told why
        }
    }
    // One message for the whole save: the document stored, or deleted with its last row.
    return DocumentoLRF::Grava(CdsPub, DocumentoPubLRF::Nome, true);
}

bool TdmPubLRF::cancelar()
{
    // In browse state the method returns without asking, even when posted rows have not been
    // stored yet.
    const TDataSetState estado = CdsPub.State();
    if (estado != TDataSetState::dsInsert && estado != TDataSetState::dsEdit)
        return false;
    if (Pergunta(QStringLiteral("Deseja realmente cancelar a digitação sem salvar?"), mtConfirmation, {mbYes, mbNo},
                 mbYes)
        != mrYes)
        return false;
    // The open edit is abandoned before the reload, so closing the dataset has no half-typed row
    // to deal with.
    CdsPub.Cancel();
    carregaXML();
    return true;
}

bool TdmPubLRF::excluir()
{
    // The first row being inserted into an empty dataset can still be dropped, hence the exception
    // for dsInsert.
    if (CdsPub.IsEmpty() && CdsPub.State() != TDataSetState::dsInsert)
        return false;
    if (Pergunta(QStringLiteral("Deseja realmente excluir esse registro?"), mtConfirmation, {mbYes, mbNo}, mbYes)
        != mrYes)
        return false;
    // A row under insertion is not in the dataset yet, so it is cancelled; a stored row is
    // deleted. Either way the document keeps its old content until salvar.
    if (CdsPub.State() == TDataSetState::dsInsert)
        CdsPub.Cancel();
    else
        CdsPub.Delete();
    return true;
}

std::vector<std::pair<int, QString>> TdmPubLRF::Periodos(const QString& tipoRel)
{
    // The same code means different periods by type: 3 is the third two-month period for RREO and
    // the first four-month period for the others. RREO has six codes, the rest five.
    if (tipoRel.trimmed() == QLatin1String("RREO"))
        return {{1, QStringLiteral("Primeiro Bimestre")}, {2, QStringLiteral("Segundo Bimestre")},
                {3, QStringLiteral("Terceiro Bimestre")}, {4, QStringLiteral("Quarto Bimestre")},
                {5, QStringLiteral("Quinto Bimestre")},   {6, QStringLiteral("Sexto Bimestre")}};
    return {{1, QStringLiteral("Primeiro Semestre")},     {2, QStringLiteral("Segundo Semestre")},
            {3, QStringLiteral("Primeiro Quadrimestre")}, {4, QStringLiteral("Segundo Quadrimestre")},
            {5, QStringLiteral("Terceiro Quadrimestre")}};
}

bool TdmPubLRF::iniciaCdsTipo()
{
    const QString tipo = TdmPubLRF_::aparado(CdsPub, "TipoRel");
    if (tipo.isEmpty()) {
        Mostra_Mensagem(QStringLiteral("Primeiro informe o tipo de relatório!"), mtWarning, {mbOK});
        return false;
    }
    // Closing and recreating empties the list, so periods of a previously chosen type do not
    // remain.
    Cdstipo.Close();
    Cdstipo.CreateDataSet();
    for (const auto& [codigo, descricao] : Periodos(tipo))
        Cdstipo.AppendRecord({Variant(qint64(codigo)), Variant(descricao)});
    Cdstipo.First();
    return true;
}

void TdmPubLRF::selecionaPeriodo()
{
    if (!Cdstipo.Active() || Cdstipo.IsEmpty())
        return;
    // A row already in edit or insert state is used as it is; a browsed row must be opened for
    // editing before its field can be set.
    if (CdsPub.State() == TDataSetState::dsBrowse) {
        if (CdsPub.IsEmpty())
            return;
        CdsPub.Edit();
    }
    CdsPub.FieldByName(QStringLiteral("PeriodoReferencia")).setAsString(Cdstipo.FieldByName(QStringLiteral("Codigo")).AsString());
    // This posts the whole row, so a blank required field elsewhere refuses it, and the EAbort
    // passes on to the caller.
    CdsPub.Post();
}

QString TdmPubLRF::TextoPublicado(const QString& valor)
{
    const QString v = valor.trimmed();
    if (v == QLatin1String("1"))
        return QStringLiteral("1 - Sim");
    if (v == QLatin1String("2"))
        return QStringLiteral("2 - Não");
    // A blank or unknown value shows as nothing instead of as a "no".
    return QString();
}
