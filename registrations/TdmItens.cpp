/*
 * Searches, edits and saves the court codes of the item catalogue, fills the blank ones from last
 * year's database and clears them all on request. Each chain runs from a query through a provider
 * to a client dataset, so edits and copied codes stay pending in memory until salvar hands them to
 * aplica, which writes them in one transaction. The previous-year copy leaves further changes in
 * DM->cdsAuxiliar, and aplica recognises them by the command text found there. Limpar_CodTCE goes
 * round the datasets and updates the table directly.
 */
#include "registrations/TdmItens.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "log/TLogDB.h"
#include "log/TdmNewLog.h"
#include "platform/base/Exception.h"
#include "registrations/ConexaoAnterior.h"
#include "registrations/GravacaoCadastro.h"

#include <vector>

namespace TdmItens_ {

const QString kSucesso = QStringLiteral("Alteração Salva Com Sucesso!");
const QString kSemBaseAnterior = QStringLiteral("Não existe banco do exercicio anterior");
const QString kPerguntaImportar = QStringLiteral("Importar dados dos itens informadas no exercício anterior?");
const QString kSelectItens = QStringLiteral("select Disc1,CadPro,CadproTce,Codigo_Sinapi,Codigo_Sicro,DtaInsere,"
                                            "DtaAlt,Enviado_Tce,PK_CADEST from CadEst ");
// This text is also the mark by which aplica knows that cdsAuxiliar holds a previous-year copy, so
// both places must use the same constant.
const QString kSqlImportacao = QStringLiteral("select * from cadest ");
const QString kIndiceImportacao = QStringLiteral("CADPRO;DISC1");

// Null and blanks count alike, so the copy neither brings over a code made of spaces nor lets one
// stand in the way of a real code.
bool emBranco(const TField& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

// A pending change as the audit log writes it, kept from before the apply.
struct Auditoria {
    TDeltaRegistro delta;
    TUpdateKind tipo;
};

} // namespace TdmItens_

// The statements set here are only starting points: AllowCommandText lets a search or a listing
// replace them through the client dataset. Both providers find the row to update by its key alone,
// so a change made elsewhere to another column does not make a save fail.
TdmItens::TdmItens()
{
    using namespace TdmItens_;
    sqlCadEst.setSQL(kSelectItens + QStringLiteral("order by Disc1"));
    dspCadEst.setDataSet(&sqlCadEst);
    dspCadEst.AllowCommandText = true;
    dspCadEst.UpdateMode = TUpdateMode::upWhereKeyOnly;
    dspCadEst.OnGetTableName = [] { return QStringLiteral("CADEST"); };
    cdsCadEst.setProvider(&dspCadEst);
    // Runs after each open, so the settings also hold once a search has replaced the statement.
    // FindField gives null for a column the statement lacks, and that column is passed over.
    cdsCadEst.AfterOpen = [](TDataSet& ds) {
        for (const char* nome : {"CADPRO", "DISC1"})
            if (TField* f = ds.FindField(QString::fromLatin1(nome)))
                f->setReadOnly(true);
        // The catalogue's timestamps are shown as days.
        for (const char* nome : {"DTAINSERE", "DTAALT", "ENVIADO_TCE"})
            if (TField* f = ds.FindField(QString::fromLatin1(nome)))
                f->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };

    // The false condition brings the table's columns without any row until a listing supplies its
    // own statement.
    sqldsgavro_cadbas.setSQL(QStringLiteral("SELECT * FROM GAVRO_CADBASREMESSA WHERE 1 = 0"));
    dspgavro_cadbas.setDataSet(&sqldsgavro_cadbas);
    dspgavro_cadbas.AllowCommandText = true;
    dspgavro_cadbas.UpdateMode = TUpdateMode::upWhereKeyOnly;
    dspgavro_cadbas.OnGetTableName = [] { return QStringLiteral("GAVRO_CADBASREMESSA"); };
    cds_GAVRO_cadbas.setProvider(&dspgavro_cadbas);

    // A refused row is explained by the translator and stays pending.
    auto recusa = [](TClientDataSet&, const Exception& erro, TUpdateKind, TReconcileAction& acao) {
        Trata_Erro_BD(erro.Message());
        acao = TReconcileAction::raSkip;
    };
    cdsCadEst.OnReconcileError = recusa;
    cds_GAVRO_cadbas.OnReconcileError = recusa;

    QAux.setSQL(QStringLiteral("select 1 from rdb$database"));
    QLocaliza.setSQL(QStringLiteral("select 1 from rdb$database"));
    const std::pair<TFDQuery*, const char*> consultas[] = {{&sqlCadEst, "sqlCadEst"},
                                                            {&sqldsgavro_cadbas, "sqldsgavro_cadbas"},
                                                            {&QAux, "QAux"},
                                                            {&QLocaliza, "QLocaliza"}};
    for (const auto& [q, nome] : consultas)
        registra(*q, QString::fromLatin1(nome));
    registra(cdsCadEst, QStringLiteral("cdsCadEst"));
    registra(cds_GAVRO_cadbas, QStringLiteral("cds_GAVRO_cadbas"));

    if (DM && !DM->CdsCliente.Active())
        DM->CdsCliente.Open();
}

TdmItens::~TdmItens() = default;

// A list that is already open is left alone, so a search and its pending edits survive a second
// call. Ano becomes 0 when MEXER is not a number, and Preenche_Sequencia_Cad_Basico then takes the
// year from the client record.
void TdmItens::iniciaForm()
{
    if (!cdsCadEst.Active())
        cdsCadEst.Open();
    if (!DM)
        return;
    if (!DM->QRCliente.Active())
        DM->QRCliente.Open();
    Ano = DM->QRCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed().toInt();
}

// The text and its values are built side by side and applied in a fixed order: close, set the
// text, fill the parameters that the text brings, open. The first condition on cadpro lets each
// filter be added with "and"; without filters every item that has a code is listed.
void TdmItens::pesquisar(const QString& cadpro, const QString& codtce, const QString& codSINAPI,
                         const QString& codSICRO, const QString& descr)
{
    using namespace TdmItens_;
    QString sql = kSelectItens + QStringLiteral(" where cadpro is not null ");
    std::vector<std::pair<QString, QString>> valores;
    if (!cadpro.isEmpty()) {
        sql += QStringLiteral(" and CadPro like :CADPRO escape '\\' ");
        valores.emplace_back(QStringLiteral("CADPRO"), TdmItens::PadraoCodigo(cadpro));
    }
    const std::pair<const char*, const QString*> inicios[] = {
        {"CadproTce", &codtce}, {"Codigo_Sinapi", &codSINAPI}, {"Codigo_Sicro", &codSICRO}};
    for (const auto& [coluna, texto] : inicios) {
        if (texto->isEmpty())
            continue;
        // The upper-cased column name serves as the parameter name: a court code of 12 gives
        // "CadproTce starting with :CADPROTCE" with 12 bound to it.
        const QString nome = QString::fromLatin1(coluna).toUpper();
        sql += QStringLiteral(" and %1 starting with :%2 ").arg(QLatin1String(coluna), nome);
        valores.emplace_back(nome, *texto);
    }
    if (!descr.isEmpty()) {
        // The cast gives the parameter a type and length of its own. Using position instead of
        // LIKE makes a typed % or _ an ordinary character.
        sql += QStringLiteral(" and position(upper(cast(:DESCR as varchar(1024))) in upper(Disc1)) > 0 ");
        valores.emplace_back(QStringLiteral("DESCR"), descr);
    }
    sql += QStringLiteral(" order by Disc1");
    cdsCadEst.Close();
    cdsCadEst.setCommandText(sql);
    for (const auto& [nome, valor] : valores)
        cdsCadEst.Params().ParamByName(nome).setValue(Variant(valor));
    cdsCadEst.Open();
}

// For example, "001. 02" becomes "001._02%", which matches 001.102 and 001.902 with anything after
// them. A typed % becomes \% and matches only itself, so a condition using this pattern must name
// the backslash as its escape character. A blank from the twelfth character on stays a blank.
QString TdmItens::PadraoCodigo(const QString& cadpro)
{
    // The mask's blank positions stand for any one character; whatever
    // else was typed or pasted is compared as it is.
    QString padrao;
    for (qsizetype i = 0; i < cadpro.size(); ++i) {
        const QChar c = cadpro.at(i);
        if (i < 11 && c == QLatin1Char(' ')) {
            padrao += QLatin1Char('_');
            continue;
        }
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            padrao += QLatin1Char('\\');
        padrao += c;
    }
    return padrao + QLatin1Char('%');
}

// An edit still open is posted first, so the last value typed is part of the save. salvar_remessa
// passes no table name, which leaves out the audit rows, and no auxiliary flag, so saving
// sequences does not store a pending item copy.
bool TdmItens::aplica(TClientDataSet& cds, const QString& tabela, bool comAuxiliar)
{
    using namespace TdmItens_;
    TFDConnection& conexao = *Conexao();
    try {
        if (EmEdicao(cds))
            cds.Post();
        // The previous-year copy's further columns first: their rows are
        // found by every column, which the item's own change would alter.
        std::vector<TClientDataSet*> dados;
        // cdsAuxiliar belongs to the shared module; when it holds another statement, its changes
        // are not part of this save.
        if (comAuxiliar && DM && DM->cdsAuxiliar.Active() && DM->cdsAuxiliar.CommandText() == kSqlImportacao)
            dados.push_back(&DM->cdsAuxiliar);
        dados.push_back(&cds);
        std::vector<Auditoria> auditoria;
        if (cds.ChangeCount() > 0)
            for (const auto& c : cds.PendingChanges())
                auditoria.push_back({TDeltaRegistro::DaAlteracao(cds, c), c.kind});
        const auto registra = [&] {
            if (_Log && !tabela.isEmpty())
                for (const Auditoria& a : auditoria)
                    _Log->Log(Kwim_Usuario(), tabela, a.delta, a.tipo);
        };
        // A refused row stores nothing: the rollback puts every change back, pending.
        if (!AplicaNumaTransacao(conexao, dados, Erros, {}, registra))
            return false;
    } catch (const std::exception& e) {
        DesfazTransacao(conexao);
        Mensagem_OK(TextoDe(e), mtError);
        return false;
    }
    Mostra_Mensagem(kSucesso, mtInformation, {mbOK});
    return true;
}

bool TdmItens::salvar() { return aplica(cdsCadEst, QStringLiteral("CADEST"), true); }

// Each of this year's items is looked up in last year's table by code and description together, so
// a code reused for another description brings nothing over. Of the court codes only blank ones
// are filled: with 123 last year, a blank becomes 123 and an existing 456 stays.
void TdmItens::Importa_Dados_CADEST_exerc_ant()
{
    using namespace TdmItens_;
    if (!DM)
        return;
    if (!AbreConexaoAnterior()) {
        Mostra_Mensagem(kSemBaseAnterior, mtInformation, {mbOK});
        return;
    }
    if (Pergunta(kPerguntaImportar, mtConfirmation, mbYesNo, mbYes) != mrYes)
        return;

    TClientDataSet& origem = DM->cdsAnt;
    origem.Close();
    origem.setCommandText(kSqlImportacao);
    origem.Open();
    origem.setIndexFieldNames(kIndiceImportacao);

    TClientDataSet& auxiliar = DM->cdsAuxiliar;
    auxiliar.Close();
    auxiliar.setCommandText(kSqlImportacao);
    auxiliar.Open();
    auxiliar.setIndexFieldNames(kIndiceImportacao);

    // The search's last statement again; what was typed and not saved stays.
    if (EmEdicao(cdsCadEst))
        cdsCadEst.Post();
    if (cdsCadEst.ChangeCount() == 0) {
        cdsCadEst.Close();
        cdsCadEst.Open();
    }
    cdsCadEst.DisableControls();
    // The destructor turns the controls on again on every way out, an exception in the loop
    // included.
    struct Reativa {
        TClientDataSet& c;
        ~Reativa() { c.EnableControls(); }
    } reativa{cdsCadEst};

    // The first group is part of the list's own statement and is edited in cdsCadEst. The second
    // is not, so it goes through cdsAuxiliar, which selects every column.
    static const char* const codigos[] = {"CADPROTCE", "CODIGO_SINAPI", "CODIGO_SICRO", "ENVIADO_TCE"};
    static const char* const demais[] = {"BALCO_TCE", "CODBARRA", "BALCO_TCE_SAIDA",
                                          "UNIDTCE",   "UNIDTCEFORNEC", "TIPOPRO_TCE"};
    // The positions are gathered before anything is edited, so the Edit and Post calls of the
    // second loop cannot disturb the walk.
    std::vector<TBookmark> linhas;
    for (cdsCadEst.First(); !cdsCadEst.Eof(); cdsCadEst.Next())
        linhas.push_back(cdsCadEst.GetBookmark());
    for (const TBookmark& b : linhas) {
        cdsCadEst.GotoBookmark(b);
        const std::vector<Variant> chave{cdsCadEst.FieldByName(QStringLiteral("CADPRO")).Value(),
                                         cdsCadEst.FieldByName(QStringLiteral("DISC1")).Value()};
        if (!origem.Locate(QStringLiteral("CADPRO;DISC1"), chave))
            continue;
        bool editou = false;
        for (const char* nome : codigos) {
            const TField* de = origem.FindField(QString::fromLatin1(nome));
            TField* para = cdsCadEst.FindField(QString::fromLatin1(nome));
            if (!de || !para || emBranco(*de) || !emBranco(*para))
                continue;
            // Editing starts only when there is a value to copy; an item that gains nothing does
            // not become a pending change.
            if (!editou) {
                cdsCadEst.Edit();
                editou = true;
            }
            para->setValue(de->Value());
        }
        if (auxiliar.Locate(QStringLiteral("CADPRO;DISC1"), chave)) {
            // A failure here costs only this row's further columns: its edit is cancelled, and the
            // codes already set on the item are still posted below.
            try {
                auxiliar.Edit();
                for (const char* nome : demais)
                    TDM::Atualiza_Campo(QString::fromLatin1(nome), &origem, &auxiliar);
                auxiliar.Post();
            } catch (const std::exception&) {
                if (EmEdicao(auxiliar))
                    auxiliar.Cancel();
            }
        }
        if (editou)
            cdsCadEst.Post();
    }
    cdsCadEst.First();
}

// A highest number of 0 or 1 allows the clearing and 2 or more refuses it. One answer other than
// yes stops it before the table is touched. A database failure is raised to the caller.
void TdmItens::Limpar_CodTCE()
{
    const QString q = Quebra_Linha();
    const int maior = int(Conexao()
                              ->ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(SEQUENCIA), 0) FROM GAVRO_CADBASREMESSA"))
                              .toInt64());
    if (maior >= 2) {
        Mostra_Mensagem(QStringLiteral("Existe mais de uma sequência gerada que já pode ter sido enviada ao TCE") + q + q
                            + QStringLiteral("Operação Cancelada!"),
                        mtInformation, {mbOK});
        return;
    }
    const QString perguntas[] = {
        QStringLiteral("Limpar o Codigo TCE do produto?"),
        QStringLiteral("Tem certeza que é para limpar o Cod. TCE do Produto?") + q + q
            + QStringLiteral("Pode ocorrer inconsistência(s) no SICOM!"),
        QStringLiteral("Esse Procedimento é irreversível e será registrado no LOG!") + q + q
            + QStringLiteral("Continuar mesmo assim?") + q + q + q + QStringLiteral("Isso pode demorar uns minutos!") + q
            + q};
    for (const QString& p : perguntas)
        if (Pergunta(p, mtInformation, mbYesNo, mbNo) != mrYes)
            return;

    TFDConnection& c = *Conexao();
    // A transaction that is already open belongs to the caller, who then also decides on its
    // commit or rollback.
    const bool propria = !c.InTransaction();
    if (propria)
        c.StartTransaction();
    try {
        // nullif turns an empty text into null, so only items that really had a code are updated
        // and counted for the log entry.
        const qint64 linhas =
            c.ExecSQL(QStringLiteral("update cadest set cadprotce = null where nullif(cadprotce,'') is not null "));
        // The question promises it: the clearing is in the audit log.
        NewLogDB(&c)->addTextoLog(
            QStringLiteral("Limpou o Código TCE de %1 produto(s) (CADEST.CADPROTCE)").arg(linhas),
            TAcaoLogDB::EXECUTOU, QStringLiteral("CADEST"), DM && DM->CadCli ? DM->CadCli->DB() : -1);
        if (propria)
            c.Commit();
    } catch (...) {
        if (propria)
            DesfazTransacao(c);
        throw;
    }
    // The listing shows CADPROTCE from the item table, so it is read again to show the codes as
    // cleared.
    reabreSequencias();
    Mostra_Mensagem(QStringLiteral("Codigo TCE do produto - OK!"), mtInformation, {mbOK});
}
