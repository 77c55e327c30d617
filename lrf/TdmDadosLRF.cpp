/*
 * Keeps one data row per month in cdsDados and, beside it, two detail datasets that share the
 * month as their key. The current row sets m_mes, and a filter on both details shows the rows of
 * that month. Row events refuse bad detail rows by throwing EAbort, while salvar and excluir write
 * the documents together in one transaction. m_carregando mutes the row events during a load or a
 * bulk delete. Apart from the datasets, SQL sums give the forecast and collected revenue of a
 * bimester, and the debt statement goes to an object created on first use.
 */
#include "lrf/TdmDadosLRF.h"

#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "lrf/DocumentoDadosLRF.h"
#include "lrf/DocumentoDespNaoExecutadasLRF.h"
#include "lrf/DocumentoLRF.h"
#include "lrf/DocumentoMedidasLRF.h"
#include "lrf/TDividaConsolidada.h"
#include "platform/base/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/Regional.h"

namespace TdmDadosLRF_ {

QString aparado(const TDataSet& cds, const char* campo)
{
    return cds.FieldByName(QString::fromLatin1(campo)).AsString().trimmed();
}

// A row check that stops the post; the message was shown.
[[noreturn]] void recusa(const QString& mensagem, TMsgDlgType tipo = mtWarning)
{
    // The message must come before the throw, because salvar catches the EAbort and returns false
    // without showing anything more.
    Mostra_Mensagem(mensagem, tipo, {mbOK});
    throw EAbort();
}

// Post and Cancel are called on a detail only when this holds, so a dataset that is merely being
// browsed is left alone.
bool editando(const TDataSet& cds)
{
    return cds.State() == TDataSetState::dsInsert || cds.State() == TDataSetState::dsEdit;
}

// The forecast columns of PREREC of each bimester (from a fixed list).
struct Colunas {
    const char* primeira;
    const char* segunda;
};
// The order matters: Bimestre takes entry n - 1 for bimester n. The names are put straight into
// the SQL text, so they must stay fixed literals and never come from input.
const Colunas kColunas[] = {{"VJANEIRO", "VFEVEREIRO"}, {"VMARCO", "VABRIL"},      {"VMAIO", "VJUNHO"},
                            {"VJULHO", "VAGOSTO"},      {"VSETEMBRO", "VOUTUBRO"}, {"VNOVEMBRO", "VDEZEMBRO"}};

Decimal soma(const QString& sql, const std::vector<Variant>& parametros = {})
{
    // SUM over no rows gives NULL in SQL, which is turned into zero here so that the sums of
    // several queries can be added.
    const Variant v = DM->Conexao.ExecSQLScalar(sql, parametros);
    return v.isNull() ? Decimal() : v.toDecimal(4);
}

} // namespace TdmDadosLRF_

TdmDadosLRF::TdmDadosLRF()
{
    cdsDados.setName(QStringLiteral("cdsDados"));
    cdsMedidas.setName(QStringLiteral("cdsMedidas"));
    cdsDespPessNaoExecu.setName(QStringLiteral("cdsDespPessNaoExecu"));
    cdsDados.AfterScroll = [this](TDataSet&) { cdsDadosAfterScroll(); };
    cdsMedidas.BeforePost = [this](TDataSet&) { cdsMedidasBeforePost(); };
    cdsMedidas.AfterPost = [this](TDataSet&) { cdsMedidasAfterPost(); };
    cdsMedidas.AfterDelete = [this](TDataSet&) { cdsMedidasAfterDelete(); };
    cdsDespPessNaoExecu.BeforePost = [this](TDataSet&) { cdsDespPessNaoExecuBeforePost(); };
    cdsDespPessNaoExecu.AfterPost = [this](TDataSet&) { cdsDespPessNaoExecuAfterPost(); };
    cdsDespPessNaoExecu.AfterDelete = [this](TDataSet&) { cdsDespPessNaoExecuAfterDelete(); };
    // The measures and expenses of the current row's month; the month is
    // compared as a value, never put into a filter text.
    const auto doMes = [this](TDataSet& ds, bool& aceita) {
        // Both sides are the untrimmed field text. Code that sets m_mes or a detail's month must
        // therefore copy the raw value, or the rows drop out of view.
        aceita = ds.FieldByName(QStringLiteral("mesReferencia")).AsString() == m_mes;
    };
    cdsMedidas.OnFilterRecord = doMes;
    cdsDespPessNaoExecu.OnFilterRecord = doMes;
    DocumentoLRF::Declara(cdsDados, DocumentoDadosLRF::Campos());
    DocumentoLRF::Declara(cdsMedidas, DocumentoMedidasLRF::Campos());
    DocumentoLRF::Declara(cdsDespPessNaoExecu, DocumentoDespNaoExecutadasLRF::Campos());
}

// Defined here and not in the header, where TDividaConsolidada is only forward declared: the
// unique_ptr needs the complete type to delete it.
TdmDadosLRF::~TdmDadosLRF() = default;

// Declares all three datasets whatever the year, but fills the details only for the years that use
// them: 2018 loads the data alone, 2019 adds the measures, 2022 the expenses as well. The flag is
// reset on both ways out, since leaving it set would silence the row checks from then on.
void TdmDadosLRF::carregaXML()
{
    m_carregando = true;
    try {
        // The filter compares with m_mes, which still holds the month from before the load, so it
        // stays off until the rows are in.
        cdsMedidas.setFiltered(false);
        cdsDespPessNaoExecu.setFiltered(false);
        DocumentoLRF::Declara(cdsDados, DocumentoDadosLRF::Campos());
        DocumentoLRF::Declara(cdsMedidas, DocumentoMedidasLRF::Campos());
        DocumentoLRF::Declara(cdsDespPessNaoExecu, DocumentoDespNaoExecutadasLRF::Campos());
        DocumentoLRF::Carrega(cdsDados, DocumentoDadosLRF::Nome);
        if (usaMedidas())
            DocumentoLRF::Carrega(cdsMedidas, DocumentoMedidasLRF::Nome);
        if (usaDespesas())
            DocumentoLRF::Carrega(cdsDespPessNaoExecu, DocumentoDespNaoExecutadasLRF::Nome);
    } catch (...) {
        m_carregando = false;
        throw;
    }
    m_carregando = false;
    cdsMedidas.setFiltered(true);
    cdsDespPessNaoExecu.setFiltered(true);
    cdsDados.Last();
    // Called directly so that m_mes and the details are brought up to date even when Last has no
    // row to move to. The flag must already be off, or the call would return at once.
    cdsDadosAfterScroll();
}

void TdmDadosLRF::cdsDadosAfterScroll()
{
    if (m_carregando)
        return;
    // Set before the Refresh below, because the filter of both details reads it. With no active
    // data it becomes empty.
    m_mes = cdsDados.Active() ? cdsDados.FieldByName(QStringLiteral("mesReferencia")).AsString() : QString();
    for (TClientDataSet* cds : {&cdsMedidas, &cdsDespPessNaoExecu}) {
        if (!cds->Active())
            continue;
        // A detail row still being typed belongs to the month being left, so it is dropped and not
        // carried over to the next one.
        if (TdmDadosLRF_::editando(*cds))
            cds->Cancel();
        cds->Refresh();
        cds->First();
    }
}

// The details follow the new row at once. A month chosen afterwards reaches m_mes when a detail is
// posted or in salvar.
void TdmDadosLRF::incluir()
{
    cdsDados.Append();
    cdsDadosAfterScroll();
}

void TdmDadosLRF::alterar()
{
    cdsDados.Edit();
}

// Leaves the text and the name of the control to focus for the window, and returns false so that a
// check can end with a single return statement.
bool TdmDadosLRF::falha(const QString& mensagem, const char* controle)
{
    MsgErro = mensagem;
    ComponenteFocus = QString::fromLatin1(controle);
    Mostra_Mensagem(mensagem, mtWarning, {mbOK});
    return false;
}

bool TdmDadosLRF::mesSemMedida(const QString& mes) const
{
    // A measure typed and not yet posted counts: it is posted with the save.
    if (TdmDadosLRF_::editando(cdsMedidas) && !TdmDadosLRF_::aparado(cdsMedidas, "medida").isEmpty())
        return false;
    // Searches a packet of the rows and not the dataset itself, so the cursor and the row shown in
    // the grid do not move. If the month column is not found, the month counts as having no
    // measure.
    const DataPacket p = cdsMedidas.SaveToPacket(false);
    int coluna = -1;
    for (size_t i = 0; i < p.fields.size(); ++i)
        if (p.fields[i].name == QLatin1String("mesReferencia"))
            coluna = int(i);
    for (const DataPacketRow& r : p.rows)
        if (coluna >= 0 && r.values[size_t(coluna)].toString() == mes)
            return false;
    return true;
}

// The order is checks, detail posts, data post, then the store. A refusal before the data post
// leaves the data row unposted, so the user can correct it and save again.
bool TdmDadosLRF::salvar(int metaCumprida)
{
    using TdmDadosLRF_::aparado;
    LimparMsgs();
    cdsDados.updateRecord();
    // An unanswered question is stored as null, so it cannot be read back as an answer of 0.
    if (metaCumprida == 0)
        cdsDados.FieldByName(QStringLiteral("metaCumprida")).Clear();
    else
        cdsDados.FieldByName(QStringLiteral("metaCumprida")).setAsInteger(metaCumprida);
    const QString mes = aparado(cdsDados, "mesReferencia");
    if (mes.isEmpty())
        return falha(QStringLiteral("Informe o mês de referência! (Para geração do Acompanhamento Mensal)"),
                     "ComboBox1");
    // The trimmed text only serves the test for empty; m_mes takes the raw value that the filter
    // and the detail rows use.
    m_mes = cdsDados.FieldByName(QStringLiteral("mesReferencia")).AsString();
    // What counts as informed depends on the year: in 2018 the memo text of the data row, from
    // 2019 on at least one measure row of the month, posted or still being typed.
    if (metaCumprida == 2) {
        const QString semMedidas =
            QStringLiteral("Como a meta não foi cumprida, as medidas adotadas e a adotar devem ser informadas!");
        if (!usaMedidas() && aparado(cdsDados, "medidasAdotadas").isEmpty())
            return falha(semMedidas, "memoMedidasAdotadas");
        if (usaMedidas() && mesSemMedida(m_mes))
            return falha(semMedidas, "DBGrid2");
    }
    try {
        // Posting runs the BeforePost checks, which also stamp the month of the data row on the
        // detail. It must precede the store so that the row just typed is among those written.
        if (usaMedidas() && TdmDadosLRF_::editando(cdsMedidas))
            cdsMedidas.Post();
        if (usaDespesas() && TdmDadosLRF_::editando(cdsDespPessNaoExecu))
            cdsDespPessNaoExecu.Post();
    } catch (const EAbort&) {
        return false; // the row check of the measure or expense told why
    }
    cdsDados.Post();
    // The three documents together: all stored or none.
    const bool ok = DocumentoLRF::EmTransacao([this] {
        bool gravou = true;
        if (usaMedidas())
            gravou = DocumentoLRF::Grava(cdsMedidas, DocumentoMedidasLRF::Nome, false);
        if (gravou && usaDespesas())
            gravou = DocumentoLRF::Grava(cdsDespPessNaoExecu, DocumentoDespNaoExecutadasLRF::Nome, false);
        // The data document goes last, and the && skips it once a detail has failed; the false
        // result tells EmTransacao that the group failed.
        return gravou && DocumentoLRF::Grava(cdsDados, DocumentoDadosLRF::Nome, false);
    });
    if (!ok) {
        MsgErro = QStringLiteral("Erro ao salvar os dados!");
        Mostra_Mensagem(MsgErro, mtError, {mbOK});
        cdsDados.Edit();
        return false;
    }
    Mostra_Mensagem(QStringLiteral("Dados Salvos com Sucesso!"), mtInformation, {mbOK});
    return true;
}

// Works with the filter off, so it does not depend on the month in m_mes, and puts the filter back
// as it was. Delete already brings the following row into place, so Next is called only for a row
// that stays: with months 01, 01, 02, calling it after a delete would skip the second 01.
void TdmDadosLRF::excluiMes(TClientDataSet& cds, const QString& mes)
{
    if (!cds.Active())
        return;
    const bool filtrado = cds.Filtered();
    cds.setFiltered(false);
    cds.First();
    while (!cds.Eof()) {
        if (cds.FieldByName(QStringLiteral("mesReferencia")).AsString() == mes)
            cds.Delete();
        else
            cds.Next();
    }
    cds.setFiltered(filtrado);
}

// The flag also keeps the deletes from calling DocumentoLRF::Exclui, which would act outside the
// transaction. A true result does not mean that the row was deleted: it is also returned when the
// user answers no or the store fails.
bool TdmDadosLRF::excluir()
{
    LimparMsgs();
    if (cdsDados.IsEmpty() || cdsDados.RecNo() < 1) {
        Mostra_Mensagem(QStringLiteral("Não há nenhum registro selecionado!"), mtWarning, {mbOK});
        return false;
    }
    if (Pergunta(QStringLiteral("Deseja realmente excluir esse registro?"), mtConfirmation, {mbYes, mbNo}, mbYes)
        != mrYes)
        return true;
    // Read before the deletes, since afterwards the current row is another one or none.
    const QString mes = cdsDados.FieldByName(QStringLiteral("mesReferencia")).AsString();
    // The row checks and the deletion of empty documents wait until all is deleted.
    m_carregando = true;
    bool ok = false;
    try {
        if (usaMedidas())
            excluiMes(cdsMedidas, mes);
        if (usaDespesas())
            excluiMes(cdsDespPessNaoExecu, mes);
        cdsDados.Delete();
        ok = DocumentoLRF::EmTransacao([this] {
            bool gravou = true;
            if (usaMedidas())
                gravou = DocumentoLRF::Grava(cdsMedidas, DocumentoMedidasLRF::Nome, false);
            if (gravou && usaDespesas())
                gravou = DocumentoLRF::Grava(cdsDespPessNaoExecu, DocumentoDespNaoExecutadasLRF::Nome, false);
            return gravou && DocumentoLRF::Grava(cdsDados, DocumentoDadosLRF::Nome, false);
        });
    } catch (...) {
        m_carregando = false;
        throw;
    }
    m_carregando = false;
    if (ok)
        Mostra_Mensagem(QStringLiteral("Registro excluído com Sucesso!"), mtInformation, {mbOK});
    else
        Mostra_Mensagem(QStringLiteral("Erro ao salvar os dados!"), mtError, {mbOK});
    return true;
}

// Details posted since the last save exist only in the datasets until salvar writes them, so
// cancelling the open rows is not enough and the documents are read again.
void TdmDadosLRF::cancelar()
{
    for (TClientDataSet* cds : {&cdsDespPessNaoExecu, &cdsMedidas, &cdsDados})
        if (TdmDadosLRF_::editando(*cds))
            cds->Cancel();
    carregaXML();
}

// A detail row belongs to the month of the current row, which must be chosen.
void TdmDadosLRF::marcaMesDoDetalhe(TClientDataSet& detalhe)
{
    const QString mes = cdsDados.Active() ? TdmDadosLRF_::aparado(cdsDados, "mesReferencia") : QString();
    if (mes.isEmpty())
        TdmDadosLRF_::recusa(QStringLiteral("Selecione o mês de referência da remessa!"), mtInformation);
    // The raw month is copied, not the trimmed one tested above, so that the row matches the
    // filter.
    detalhe.FieldByName(QStringLiteral("mesReferencia"))
        .setAsString(cdsDados.FieldByName(QStringLiteral("mesReferencia")).AsString());
}

void TdmDadosLRF::aposGravarDetalhe(TClientDataSet& detalhe)
{
    if (m_carregando)
        return;
    // The month may have been chosen after the last scroll. Without this line the filter would
    // still use the former month and hide the row just posted.
    m_mes = cdsDados.FieldByName(QStringLiteral("mesReferencia")).AsString();
    detalhe.Refresh();
}

// The last row gone, the document goes too: an empty one is never stored.
void TdmDadosLRF::aposExcluirDetalhe(TClientDataSet& detalhe, const QString& documento)
{
    if (m_carregando)
        return;
    // The grid shows one month only, so an empty grid does not mean an empty document. Exclui is
    // called right after the delete and does not wait for salvar.
    if (DocumentoLRF::TotalRegistros(detalhe) == 0)
        DocumentoLRF::Exclui(documento);
}

// Stamps the month first, so a measure without a chosen month is refused before its own fields are
// looked at. Each refusal throws, which stops the post at the first failed rule.
void TdmDadosLRF::cdsMedidasBeforePost()
{
    using TdmDadosLRF_::aparado;
    using TdmDadosLRF_::recusa;
    if (m_carregando)
        return;
    marcaMesDoDetalhe(cdsMedidas);
    const QString medida = aparado(cdsMedidas, "medida");
    if (medida.isEmpty())
        recusa(QStringLiteral("Informe o número da medida!!!"));
    // The number is compared as text: "9" and "99" pass, while "10" and "09" are refused.
    static const QStringList validas = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                        QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                                        QStringLiteral("99")};
    if (!validas.contains(medida))
        recusa(QStringLiteral("Número da medida incorreto!!!"));
    if (medida == QLatin1String("99") && aparado(cdsMedidas, "descrMedida").isEmpty())
        recusa(QStringLiteral("Quando a medida escolhida for \"99\" é obrigatório informar a descrição!!!"));
}

void TdmDadosLRF::cdsMedidasAfterPost()
{
    aposGravarDetalhe(cdsMedidas);
}

void TdmDadosLRF::cdsMedidasAfterDelete()
{
    aposExcluirDetalhe(cdsMedidas, DocumentoMedidasLRF::Nome);
}

// Same scheme as for the measures: the month, then nature, amount and justification, with only the
// first failure reported.
void TdmDadosLRF::cdsDespPessNaoExecuBeforePost()
{
    using TdmDadosLRF_::aparado;
    using TdmDadosLRF_::recusa;
    if (m_carregando)
        return;
    marcaMesDoDetalhe(cdsDespPessNaoExecu);
    if (aparado(cdsDespPessNaoExecu, "naturezaDespesa").isEmpty())
        recusa(QStringLiteral("Informe a natureza da despesa!"));
    if (cdsDespPessNaoExecu.FieldByName(QStringLiteral("valorDespesa")).AsCurrency().isZero())
        recusa(QStringLiteral("Informe o valor da despesa!"));
    if (aparado(cdsDespPessNaoExecu, "justificativa").isEmpty())
        recusa(QStringLiteral("Informe a justificativa!"));
}

void TdmDadosLRF::cdsDespPessNaoExecuAfterPost()
{
    aposGravarDetalhe(cdsDespPessNaoExecu);
}

void TdmDadosLRF::cdsDespPessNaoExecuAfterDelete()
{
    aposExcluirDetalhe(cdsDespPessNaoExecu, DocumentoDespNaoExecutadasLRF::Nome);
}

// Punctuation goes before the cut, so "3.1.90.11.00" becomes "31901100" and then "319011". With no
// expense row being edited the choice is ignored.
void TdmDadosLRF::defineNatureza(const QString& catec)
{
    if (!TdmDadosLRF_::editando(cdsDespPessNaoExecu))
        return;
    cdsDespPessNaoExecu.FieldByName(QStringLiteral("naturezaDespesa")).setAsString(Somente_Numeros(catec).left(6));
}

TdmDadosLRF::TBimestre TdmDadosLRF::Bimestre(const QString& mes) const
{
    using TdmDadosLRF_::soma;
    TBimestre b;
    bool numero = false;
    // Only the first two characters count and they must form a number: "08" gives 8, while "13" or
    // an empty text returns the default result with no bimester.
    const int m = mes.left(2).toInt(&numero);
    if (!numero || m < 1 || m > 12)
        return b;
    // Integer division pairs the months: 7 gives 8 / 2 = 4 and 8 gives 9 / 2 = 4, so both fall in
    // the 4th bimester, which runs from 1 July to 31 August.
    const int n = (m + 1) / 2;
    b.bimestre = QString::number(n) + QStringLiteral("º");
    b.inicio = QDate(ano, 2 * n - 1, 1);
    // One month past the first day of the second month, less a day, gives its last day. This
    // covers leap years in February and the change of year in December.
    b.fim = QDate(ano, 2 * n, 1).addMonths(1).addDays(-1);
    const TdmDadosLRF_::Colunas& c = TdmDadosLRF_::kColunas[n - 1];
    // COALESCE is applied to each column, because in SQL a NULL in one month would make the whole
    // sum of that row NULL.
    const QString valor = QStringLiteral("COALESCE(P.%1, 0) + COALESCE(P.%2, 0)")
                              .arg(QString::fromLatin1(c.primeira), QString::fromLatin1(c.segunda));
    if (ano < 2020) {
        b.prevista = soma(QStringLiteral("SELECT SUM(") + valor + QStringLiteral(") FROM PREREC P"));
    } else {
        // Forecast rows with a revenue allocation, then those without; the
        // deduction accounts (codes from "95" and "97") stay out, codes from
        // "9" match the revenue type's code behind their "9".
        const QString semDeducao = QStringLiteral(" AND O.CODRE NOT STARTING WITH '95' AND O.CODRE NOT STARTING WITH '97'");
        const QString base = QStringLiteral("SELECT SUM(") + valor + QStringLiteral(") FROM PREREC P ");
        // The join drops rows whose FICHARECORC is null, and the last two queries take just those,
        // so no row is counted on both sides. EXISTS in place of a join to RECTAB keeps a forecast
        // row from being added once per matching code.
        b.prevista = soma(base + QStringLiteral("JOIN RECORC O ON O.FICHA = P.FICHARECORC "
                                                "WHERE EXISTS (SELECT 1 FROM RECTAB T WHERE T.CODRE = P.CODRE)")
                          + semDeducao)
                     + soma(base + QStringLiteral("JOIN RECORC O ON O.FICHA = P.FICHARECORC "
                                                  "WHERE P.CODRE STARTING WITH '9' AND EXISTS "
                                                  "(SELECT 1 FROM RECTAB T WHERE '9' || T.CODRE = P.CODRE)"))
                     + soma(base + QStringLiteral("WHERE P.FICHARECORC IS NULL AND EXISTS (SELECT 1 FROM RECTAB T "
                                                  "JOIN RECORC O ON O.CODRE = T.CODRE WHERE T.CODRE = P.CODRE")
                            + semDeducao + QStringLiteral(")"))
                     + soma(base + QStringLiteral("WHERE P.FICHARECORC IS NULL AND P.CODRE STARTING WITH '9' AND EXISTS "
                                                  "(SELECT 1 FROM RECTAB T WHERE '9' || T.CODRE = P.CODRE)"));
    }
    b.arrecadada = soma(QStringLiteral("SELECT SUM(MES) FROM RECEITA_NIVEL(:INICIO, :FIM)"),
                        {Variant(b.inicio), Variant(b.fim)});
    return b;
}

QString TdmDadosLRF::TextoValor(const Decimal& valor)
{
    return QStringLiteral("R$ ") + Regional::FormatFloat(QStringLiteral("#,##0.00"), Variant(valor));
}

// Created on the first call and then kept, so later statements reuse the same object.
TDividaConsolidada& TdmDadosLRF::divida()
{
    if (!m_divida)
        m_divida = std::make_unique<TDividaConsolidada>(Conexao());
    return *m_divida;
}

bool TdmDadosLRF::ImprimeDivida(const QString& ateMes, const QString& entidade)
{
    return divida().ImprimeDivida(ateMes, entidade);
}
