#include "registrations/TdmProcLic.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/IFDRowSink.h"
#include "platform/db/TFDCommand.h"
#include "platform/db/TFDDataSetLoader.h"
#include "platform/text/Regional.h"
#include "registrations/ConexaoAnterior.h"
#include "registrations/GravacaoCadastro.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace TdmProcLic_ {

const QString kTabDef = QStringLiteral("Atualizar as definições de tabela - TABDEF!");
const QString kPerguntaSalvar = QStringLiteral("Deseja realmente salvar as alterações?");
const QString kPerguntaCancelar = QStringLiteral("Deseja realmente cancelar as alterações?");
const QString kErroSalvar = QStringLiteral("Erro ao salvar alterações!");
const QString kSucessoSalvar = QStringLiteral("Alteração salva com sucesso!");
const QString kSemBaseAnterior = QStringLiteral("Não existe banco do exercicio anterior");
const QString kPerguntaImportar = QStringLiteral("Importar dados da Licitação informadas no exercício anterior?");
// Last year's source rows; this year's rows that take the further columns
// are the same rows, of fewer columns.
const QString kDeImportacao = QStringLiteral(" from cadlic where DTHOM IS NOT NULL ");
const QString kSqlImportacao = QStringLiteral("select *") + kDeImportacao;
const QString kIndiceImportacao = QStringLiteral("proclic;empresa");
const QString kChaveImportacao = QStringLiteral("PROCLIC;EMPRESA");
// This year's side reads the row's key and the import's key first.
const QString kSelecaoAuxiliar = QStringLiteral("select PK_CADLIC, PROCLIC, EMPRESA");
// Last year's rows held at once while the import reads them.
constexpr size_t kLoteImportacao = 2000;

// The statement of this year's rows: the key columns and those of the
// import's columns that the year's table has.
QString sqlAuxiliarImportacao(TFDConnection& conexao)
{
    TFDCommand consulta(conexao);
    consulta.SetCommandText(kSqlImportacao);
    consulta.Prepare();
    QStringList existentes;
    for (const TFDColumnDesc& c : consulta.Columns())
        existentes << c.Name.toUpper();
    QString sql = kSelecaoAuxiliar;
    if (existentes.contains(QStringLiteral("DB")))
        sql += QStringLiteral(", DB");
    for (const QString& c : TdmProcLic::ColunasImportadasCADLIC())
        if (existentes.contains(c))
            sql += QStringLiteral(", ") + c;
    return sql + kDeImportacao;
}

bool daImportacao(const QString& sql) { return sql.startsWith(kSelecaoAuxiliar) && sql.endsWith(kDeImportacao); }

// The import's key as one text; a null differs from any value.
QString chave(const TField& proclic, const TField& empresa)
{
    auto parte = [](const TField& f) {
        return f.IsNull() ? QStringLiteral("N") : QStringLiteral("V") + f.Value().toString();
    };
    return parte(proclic) + QChar(0x1f) + parte(empresa);
}

using LinhasPorChave = std::unordered_map<QString, std::vector<TBookmark>>;

// Takes a fetch into a dataset of its own, a batch at a time: each batch is
// handed over whole and dropped before the next one is read.
class LotesAnteriores : public IFDRowSink {
public:
    explicit LotesAnteriores(std::function<void(TClientDataSet&)> aplica) : m_aplica(std::move(aplica)) {}

    void Describe(const std::vector<TFDColumnDesc>& columns) override
    {
        m_lote.Close();
        m_carregador.emplace(m_lote, nullptr, QStringLiteral("CADLIC"));
        m_carregador->Describe(columns);
        m_linhas = 0;
    }
    bool AddRow(std::vector<Variant>&& row) override
    {
        if (m_linhas == kLoteImportacao) {
            aplica();
            m_lote.BeginLoad(kLoteImportacao);
        }
        m_lote.LoadRow(std::move(row));
        ++m_linhas;
        return true;
    }
    void Finished(qint64) override
    {
        if (m_linhas > 0)
            aplica();
        else
            m_carregador.reset();
    }

private:
    void aplica()
    {
        if (m_carregador) {
            // The loader's own end of the first batch; the later ones are ours.
            m_carregador->Finished(0);
            m_carregador.reset();
        } else {
            m_lote.EndLoad();
        }
        m_lote.Open();
        m_aplica(m_lote);
        m_lote.Close();
        m_linhas = 0;
    }

    std::function<void(TClientDataSet&)> m_aplica;
    TClientDataSet m_lote;
    std::optional<TFDDataSetLoader> m_carregador;
    size_t m_linhas = 0;
};

// The value as text, trimmed, is empty; a number or a date never is.
bool emBranco(const TField& f)
{
    const Variant& v = f.Value();
    if (v.isNull())
        return true;
    if (v.type() != Variant::Type::String)
        return f.AsString().trimmed().isEmpty();
    for (const QChar c : v.stringValue())
        if (!c.isSpace())
            return false;
    return true;
}

void semFiltro(TDataSet& ds)
{
    ds.setFiltered(false);
    ds.OnFilterRecord = nullptr;
}

// Drops what the user typed and did not save.
void descarta(TClientDataSet& cds)
{
    if (!cds.Active())
        return;
    if (EmEdicao(cds))
        cds.Cancel();
    cds.CancelUpdates();
}

// The database's text of a refused row, as plain text: it may quote what
// was typed.
void mostraRecusa(const Exception& erro) { Mensagem_OK(erro.Message(), mtInformation); }

// A reconcile handler of a dataset the module borrows, for the time of one save.
class ReconciliacaoTemporaria {
public:
    ReconciliacaoTemporaria(TClientDataSet& cds, TClientDataSet::TReconcileErrorEvent handler)
        : m_cds(cds), m_anterior(std::exchange(cds.OnReconcileError, std::move(handler)))
    {
    }
    ~ReconciliacaoTemporaria() { m_cds.OnReconcileError = std::move(m_anterior); }
    ReconciliacaoTemporaria(const ReconciliacaoTemporaria&) = delete;
    ReconciliacaoTemporaria& operator=(const ReconciliacaoTemporaria&) = delete;

private:
    TClientDataSet& m_cds;
    TClientDataSet::TReconcileErrorEvent m_anterior;
};

class ControlesSuspensos {
public:
    explicit ControlesSuspensos(std::vector<TDataSet*> ds) : m_ds(std::move(ds))
    {
        for (TDataSet* d : m_ds)
            d->DisableControls();
    }
    ~ControlesSuspensos()
    {
        for (TDataSet* d : m_ds)
            d->EnableControls();
    }
    ControlesSuspensos(const ControlesSuspensos&) = delete;
    ControlesSuspensos& operator=(const ControlesSuspensos&) = delete;

private:
    std::vector<TDataSet*> m_ds;
};

// A column present on both sides of a copy.
struct Par {
    const TField* de;
    TField* para;
    std::vector<QString> curtos; // short texts copied into the column so far
};

std::vector<Par> pares(const QStringList& nomes, const TDataSet& origem, const TDataSet& destino)
{
    std::vector<Par> r;
    for (const QString& n : nomes) {
        const TField* de = origem.FindField(n);
        TField* para = destino.FindField(n);
        if (de && para)
            r.push_back({de, para, {}});
    }
    return r;
}

// Short texts (flags, codes) repeat over thousands of processes: the rows
// a column fills share one copy of each of its first few.
Variant compartilhado(Par& c)
{
    const Variant& v = c.de->Value();
    if (v.type() != Variant::Type::String || v.stringValue().size() > 4)
        return v;
    for (const QString& t : c.curtos)
        if (t == v.stringValue())
            return Variant(t);
    if (c.curtos.size() < 8)
        c.curtos.push_back(v.stringValue());
    return v;
}

// Atualiza_Campo's rule on resolved fields: fills a blank destination from
// a source that is not blank; a value that does not fit is skipped.
bool preencheBrancos(std::vector<Par>& colunas, TDataSet& destino)
{
    bool editou = false;
    for (Par& c : colunas) {
        if (emBranco(*c.de) || !emBranco(*c.para))
            continue;
        try {
            if (!editou) {
                destino.Edit();
                editou = true;
            }
            c.para->setValue(compartilhado(c));
        } catch (const std::exception&) {
            // A value the column cannot take is not copied; the others are.
        }
    }
    return editou;
}

} // namespace TdmProcLic_

TdmProcLic::TdmProcLic()
{
    using namespace TdmProcLic_;

    sqlProclic.setSQL(QStringLiteral("SELECT PROCLIC, CODTCE, DTHOM, DTENVIO_TCE, ORGAO_TCE, UNIDADE_TCE, EMPRESA, "
                                     "PK_CADLIC FROM CADLIC"));
    dspProclic.setDataSet(&sqlProclic);
    dspProclic.AllowCommandText = true;
    // By key: the same rows also take the import's further columns in the
    // same transaction, which would otherwise count as a change by another user.
    dspProclic.UpdateMode = TUpdateMode::upWhereKeyOnly;
    cdsProclic.setProvider(&dspProclic);
    cdsProclic.AfterOpen = [](TDataSet& ds) {
        for (const char* nome : {"PROCLIC", "DTHOM", "EMPRESA"})
            if (TField* f = ds.FindField(QString::fromLatin1(nome)))
                f->setReadOnly(true);
    };
    cdsProclic.OnReconcileError = [](TClientDataSet&, const Exception& erro, TUpdateKind, TReconcileAction& acao) {
        mostraRecusa(erro);
        acao = TReconcileAction::raSkip;
    };

    sqlControleEdital.setSQL(QStringLiteral(
        "SELECT CODIGO, EMPRESA, MES, NROSEQ_REMESSA, ARQUIVO, NUMLIC, PROCLIC, ANO_PROCESSO, CODPUBL, NROPUBL, DTPUB, "
        "RECIBO_TCE, PACOTE, REENVIO_PRIMEIRO_PCTE FROM GAVRO_CONTROLE_EDITAL "
        "ORDER BY EMPRESA, NROSEQ_REMESSA, DTPUB, MES, ARQUIVO, PROCLIC, CODPUBL, PACOTE"));
    // CODIGO is the row's key; the database gives it on insert.
    sqlControleEdital.UpdateOptions().KeyFields = QStringLiteral("CODIGO");
    dspControleEdital.setDataSet(&sqlControleEdital);
    dspControleEdital.UpdateMode = TUpdateMode::upWhereKeyOnly;
    cdsControleEdital.setProvider(&dspControleEdital);
    cdsControleEdital.AfterOpen = [](TDataSet& ds) {
        if (TField* f = ds.FindField(QStringLiteral("PACOTE")))
            f->setReadOnly(true);
    };
    cdsControleEdital.OnReconcileError = [](TClientDataSet&, const Exception& erro, TUpdateKind,
                                            TReconcileAction& acao) {
        Trata_Erro_BD(erro.Message());
        acao = TReconcileAction::raSkip;
    };

    sqlCtrl_Remessa.setSQL(
        QStringLiteral("SELECT * FROM GAVRO_CTRL_REMESSA WHERE PK_GAVRO_CTRL_REMESSA = :PRM_PK"));
    sqlCtrl_Remessa.ParamByName(QStringLiteral("PRM_PK")).setAsLargeInt(-1);
    dspCtrl_Remessa.setDataSet(&sqlCtrl_Remessa);
    // The database stamps DT_ALTERACAO on every change: rows are found by key.
    dspCtrl_Remessa.UpdateMode = TUpdateMode::upWhereKeyOnly;
    cdsCtrl_Remessa.setProvider(&dspCtrl_Remessa);

    sqlCtrl_Remessa_vis.setSQL(QStringLiteral("SELECT ed.* FROM GAVRO_CTRL_REMESSA ed"));
    dspCtrl_Remessa_vis.setDataSet(&sqlCtrl_Remessa_vis);
    dspCtrl_Remessa_vis.AllowCommandText = true;
    cdsCtrl_Remessa_vis.setProvider(&dspCtrl_Remessa_vis);

    sqlCtrl_Processo.setSQL(
        QStringLiteral("SELECT * FROM GAVRO_CTRL_PROCESSO WHERE FK_GAVRO_CTRL_REMESSA = :PRM_FK_REMESSA"));
    sqlCtrl_Processo.ParamByName(QStringLiteral("PRM_FK_REMESSA")).setAsLargeInt(-1);
    dspCtrl_Processo.setDataSet(&sqlCtrl_Processo);
    dspCtrl_Processo.UpdateMode = TUpdateMode::upWhereKeyOnly;
    cdsCtrl_Processo.setProvider(&dspCtrl_Processo);

    // Refused rows of the submissions: the translator shows the database's
    // text; a refused deletion comes back, any other change stays pending.
    auto reconciliaRemessa = [](TClientDataSet&, const Exception& erro, TUpdateKind tipo, TReconcileAction& acao) {
        Trata_Erro_BD(erro.Message());
        acao = tipo == TUpdateKind::ukDelete ? TReconcileAction::raCancel : TReconcileAction::raCorrect;
    };
    cdsCtrl_Remessa.OnReconcileError = reconciliaRemessa;
    cdsCtrl_Processo.OnReconcileError = reconciliaRemessa;

    QCliente.setSQL(QStringLiteral("select * from cadcli"));
    QLocaliza.setSQL(QStringLiteral("select * from cadcli"));
    cdsGenerator.setSQL(QStringLiteral("SELECT ID FROM GEN_PK(:TABELA, 1)"));

    const std::pair<TFDQuery*, const char*> consultas[] = {
        {&sqlProclic, "sqlProclic"},         {&sqlControleEdital, "sqlControleEdital"},
        {&sqlCtrl_Remessa, "sqlCtrl_Remessa"}, {&sqlCtrl_Remessa_vis, "sqlCtrl_Remessa_vis"},
        {&sqlCtrl_Processo, "sqlCtrl_Processo"}, {&QCliente, "QCliente"},
        {&QLocaliza, "QLocaliza"},           {&cdsConsultaProcessos, "cdsConsultaProcessos"},
        {&cdsGenerator, "cdsGenerator"}};
    for (const auto& [q, nome] : consultas)
        registra(*q, QString::fromLatin1(nome));
    const std::pair<TClientDataSet*, const char*> clientes[] = {{&cdsProclic, "cdsProclic"},
                                                                 {&cdsControleEdital, "cdsControleEdital"},
                                                                 {&cdsCtrl_Remessa, "cdsCtrl_Remessa"},
                                                                 {&cdsCtrl_Remessa_vis, "cdsCtrl_Remessa_vis"},
                                                                 {&cdsCtrl_Processo, "cdsCtrl_Processo"}};
    for (const auto& [c, nome] : clientes)
        registra(*c, QString::fromLatin1(nome));

    FConexaoExercAnt.reset();
    QCliente.Open();
    // No part of the system writes 'ABERLIC' rows in the older control; an
    // older table without them has nothing to remove.
    try {
        sqlAtualiza.ExecSQL(QStringLiteral("DELETE FROM GAVRO_CONTROLE_EDITAL WHERE ARQUIVO = 'ABERLIC'"));
    } catch (const EDatabaseError&) {
        // The control's own opening tells the user to update the tables.
    }
}

TdmProcLic::~TdmProcLic()
{
    try {
        QCliente.Close();
    } catch (...) {
        // Nothing is left to do with a query that cannot close.
    }
}

const QStringList& TdmProcLic::ColunasImportadasCADLIC()
{
    static const QStringList colunas = {
        QStringLiteral("ESPECIETCE"),
        QStringLiteral("ENVIOTCE"),
        QStringLiteral("CARONA"),
        QStringLiteral("VALOR"),
        QStringLiteral("CONTROLE_ATA_RP"),
        QStringLiteral("ESPECIETCE_NRO"),
        QStringLiteral("LEI_INVERTFASESTCE"),
        QStringLiteral("NATUREZATCE"),
        QStringLiteral("TIPOOBJETOTCE"),
        QStringLiteral("OBJETOLICTCE"),
        QStringLiteral("FOLHAS_MODLIC_TCE"),
        QStringLiteral("JUSTIFCONTRATACAOTCE"),
        QStringLiteral("FOLHAS_JUSTIFCONTRATACAO_TCE"),
        QStringLiteral("NOME_ORGAO_CARONA_RP"),
        QStringLiteral("DTAUTORIZA_CARONA_RP"),
        QStringLiteral("PERMITE_SUBCONTRATACAOTCE"),
        QStringLiteral("GERA_CONTRATO_TCE"),
        QStringLiteral("LRF_ESPECIE_TCE"),
        QStringLiteral("POSSUI_PARTICIPANTES_TCE"),
        QStringLiteral("CODIF_ORGAO_CARONA"),
        QStringLiteral("PROCLIC_ORGAO_CARONA"),
        QStringLiteral("CONTROLE_ATA_ORGAO_CARONA"),
        QStringLiteral("NATUREZATCE_ORGAO_CARONA"),
        QStringLiteral("ESPECIETCE_ORGAO_CARONA"),
        QStringLiteral("ESPECIETCE_NRO_ORGAO_CARONA"),
        QStringLiteral("ALIENACAO_BENS"),
        QStringLiteral("ART109_GAVRO"),
        QStringLiteral("RENUN_PRAZO_RECUR_HAB_GAVRO"),
        QStringLiteral("RENUN_PRAZO_RECUR_JULG_GAVRO"),
        QStringLiteral("TCONTRATFUNDART3_TCE"),
        QStringLiteral("ART109_JULG_GAVRO"),
        QStringLiteral("JUSTIF_CONTRATACAO_GAVRO"),
        QStringLiteral("HOUVEPUBLIC_RATIF_TCE"),
        QStringLiteral("DTRATIF_PUBLIC_TCE"),
        QStringLiteral("FLG_PREVISTO_COMO_SALDO"),
        QStringLiteral("DT_ATA_ORGAO_CARONA"),
        QStringLiteral("ANO_ORGAO_CARONA"),
        QStringLiteral("UNIDADE_TCE"),
        QStringLiteral("TEM_DECLARACAORECURSO"),
        QStringLiteral("TEM_COMISSAOLIC"),
        QStringLiteral("TEM_ATESTADODESEMP"),
        QStringLiteral("TEM_PUBLICACAOLIC"),
        QStringLiteral("TEM_RESPFASES"),
        QStringLiteral("TEM_INDICEECONOMICO"),
        QStringLiteral("TEM_INFOOBRA"),
        QStringLiteral("TEM_LOCALOBRA"),
        QStringLiteral("TEM_PARECER"),
        QStringLiteral("TEM_DOCFOR"),
        QStringLiteral("TEM_LOTES"),
        QStringLiteral("TEM_OCORRENCIAS"),
        QStringLiteral("TEM_RECURSOS"),
        QStringLiteral("TEM_TERMOCIENCIA"),
        QStringLiteral("FLG_TABELA_REF"),
        QStringLiteral("FLG_CHECK_FICHAS"),
        QStringLiteral("EXIBE_PRCMEDIO"),
        QStringLiteral("CODSIAFI_CARONA_RP"),
        QStringLiteral("CODUG_CARONA_RP"),
        QStringLiteral("OUTRORGAO_CARONA_RP"),
        QStringLiteral("CODTCE_CARONA_RP"),
        QStringLiteral("PERMITE_EMP_LOCAL"),
        QStringLiteral("FLG_CHECK_APOSTILACLASSIF"),
        QStringLiteral("TPAPOSTILAMENTO"),
    };
    return colunas;
}

void TdmProcLic::iniciaForm(bool iniciaControleEdital)
{
    cdsProclic.Close();
    TdmProcLic_::semFiltro(cdsProclic);
    cdsProclic.Open();
    if (!iniciaControleEdital)
        return;
    cdsControleEdital.Close();
    TdmProcLic_::semFiltro(cdsControleEdital);
    try {
        cdsControleEdital.Open();
    } catch (const std::exception&) {
        Mostra_Mensagem(TdmProcLic_::kTabDef, mtInformation, {mbOK});
    }
}

void TdmProcLic::pesquisar(const QString& proclic, const QString& codTce, const QString& dtHom,
                           const QString& dtEnvioTCE, const QString& orgaoTCE, const QString& unidadeTCE)
{
    // The typed values are compared as data: a "%", "_" or "'" is a character.
    struct Criterio {
        QString campo;
        enum { Prefixo, Igual, Data } modo;
        QString texto;
        QDate data;
    };
    std::vector<Criterio> criterios;
    const QString p = proclic.trimmed();
    if (!p.isEmpty() && p != QLatin1String("/"))
        criterios.push_back({QStringLiteral("PROCLIC"), Criterio::Prefixo, p, {}});
    if (!codTce.trimmed().isEmpty())
        criterios.push_back({QStringLiteral("CODTCE"), Criterio::Prefixo, codTce.trimmed(), {}});
    if (!Data_Vazia(dtHom))
        criterios.push_back({QStringLiteral("DTHOM"), Criterio::Data, {}, Regional::StrToDate(dtHom.trimmed())});
    if (!Data_Vazia(dtEnvioTCE))
        criterios.push_back(
            {QStringLiteral("DTENVIO_TCE"), Criterio::Data, {}, Regional::StrToDate(dtEnvioTCE.trimmed())});
    if (!orgaoTCE.trimmed().isEmpty())
        criterios.push_back({QStringLiteral("ORGAO_TCE"), Criterio::Igual, orgaoTCE.trimmed(), {}});
    if (!unidadeTCE.trimmed().isEmpty())
        criterios.push_back({QStringLiteral("UNIDADE_TCE"), Criterio::Prefixo, unidadeTCE.trimmed(), {}});

    cdsProclic.setFiltered(false);
    cdsProclic.OnFilterRecord = [criterios](TDataSet& ds, bool& aceita) {
        for (const Criterio& c : criterios) {
            const TField& f = ds.FieldByName(c.campo);
            if (f.IsNull()) {
                aceita = false;
                return;
            }
            switch (c.modo) {
            case Criterio::Prefixo: aceita = f.AsString().startsWith(c.texto); break;
            case Criterio::Igual: aceita = f.AsString() == c.texto; break;
            case Criterio::Data: aceita = f.AsDate() == c.data; break;
            }
            if (!aceita)
                return;
        }
        aceita = true;
    };
    cdsProclic.setFiltered(true);
}

bool TdmProcLic::salvar(bool salvarControleEdital, bool perguntar)
{
    using namespace TdmProcLic_;
    if (perguntar && Pergunta(kPerguntaSalvar, mtConfirmation, mbYesNo, mbYes) != mrYes)
        return false;
    TFDConnection* conexao = Conexao();
    try {
        if (EmEdicao(cdsProclic))
            cdsProclic.Post();
        if (salvarControleEdital && EmEdicao(cdsControleEdital))
            cdsControleEdital.Post();
        // The import's further columns first: their rows are found by every
        // column, which the process list's own change of the same rows
        // would no longer match.
        std::vector<TClientDataSet*> dados;
        std::unique_ptr<ReconciliacaoTemporaria> r;
        if (DM && DM->cdsAuxiliar.ChangeCount() > 0) {
            r = std::make_unique<ReconciliacaoTemporaria>(
                DM->cdsAuxiliar, [](TClientDataSet&, const Exception& erro, TUpdateKind, TReconcileAction& acao) {
                    mostraRecusa(erro);
                    acao = TReconcileAction::raSkip;
                });
            dados.push_back(&DM->cdsAuxiliar);
        }
        dados.push_back(&cdsProclic);
        if (salvarControleEdital)
            dados.push_back(&cdsControleEdital);
        const bool gravou = AplicaNumaTransacao(*conexao, dados, Erros);
        r.reset();
        if (!gravou) {
            // The rollback puts every change back in its log, still pending.
            Mostra_Mensagem(kErroSalvar, mtError, {mbOK});
            return false;
        }
    } catch (const std::exception& e) {
        DesfazTransacao(*conexao);
        Mensagem_OK(TextoDe(e), mtError);
        return false;
    }
    Mostra_Mensagem(kSucessoSalvar, mtInformation, {mbOK});
    return true;
}

void TdmProcLic::cancelar(bool cancControleEdital)
{
    using namespace TdmProcLic_;
    if (Pergunta(kPerguntaCancelar, mtConfirmation, mbYesNo, mbNo) != mrYes)
        return;
    descarta(cdsProclic);
    if (cancControleEdital)
        descarta(cdsControleEdital);
    // The further columns an import copied would otherwise go with the next
    // save; its rows serve no one else, so they go too.
    if (DM && DM->cdsAuxiliar.Active() && daImportacao(DM->cdsAuxiliar.CommandText())) {
        descarta(DM->cdsAuxiliar);
        DM->cdsAuxiliar.Close();
    }
}

void TdmProcLic::Importa_Dados_CADLIC_exerc_ant()
{
    using namespace TdmProcLic_;
    if (!DM)
        return;
    if (!AbreConexaoAnterior()) {
        Mostra_Mensagem(kSemBaseAnterior, mtInformation, {mbOK});
        return;
    }
    if (Pergunta(kPerguntaImportar, mtConfirmation, mbYesNo, mbYes) != mrYes)
        return;

    // Values typed and not saved stay: only the search filter goes.
    if (cdsProclic.ChangeCount() > 0 || EmEdicao(cdsProclic)) {
        if (EmEdicao(cdsProclic))
            cdsProclic.Post();
        semFiltro(cdsProclic);
    } else {
        cdsProclic.Close();
        semFiltro(cdsProclic);
        cdsProclic.Open();
    }
    cdsProclic.First();

    // This year's rows hold the copies until the save, with their original
    // values: only the columns the import writes and those that find the row.
    TClientDataSet& auxiliar = DM->cdsAuxiliar;
    auxiliar.Close();
    auxiliar.setCommandText(sqlAuxiliarImportacao(*Conexao()));
    auxiliar.Open();
    auxiliar.setIndexFieldNames(kIndiceImportacao);

    ControlesSuspensos suspensos({&cdsProclic, &auxiliar});
    const TField& proclic = cdsProclic.FieldByName(QStringLiteral("PROCLIC"));
    const TField& empresa = cdsProclic.FieldByName(QStringLiteral("EMPRESA"));

    // A row whose value moves it in the user's order would be met twice or
    // missed: every row is visited by its bookmark, those of one key together.
    LinhasPorChave pendentes;
    pendentes.reserve(size_t(cdsProclic.RecordCount()));
    for (cdsProclic.First(); !cdsProclic.Eof(); cdsProclic.Next())
        pendentes[chave(proclic, empresa)].push_back(cdsProclic.GetBookmark());

    // Last year's rows come in batches, each one done with before the next
    // is read; the first row of a key is its source, as in one index.
    LotesAnteriores lotes([&](TClientDataSet& origem) {
        std::vector<Par> pagina =
            pares({QStringLiteral("CODTCE"), QStringLiteral("DTENVIO_TCE"), QStringLiteral("ORGAO_TCE"),
                   QStringLiteral("UNIDADE_TCE")},
                  origem, cdsProclic);
        std::vector<Par> colunas = pares(ColunasImportadasCADLIC(), origem, auxiliar);
        const TField& proclicAnt = origem.FieldByName(QStringLiteral("PROCLIC"));
        const TField& empresaAnt = origem.FieldByName(QStringLiteral("EMPRESA"));
        struct Achada {
            TBookmark fonte;
            std::vector<Variant> valores;
            std::vector<TBookmark> linhas;
        };
        std::vector<Achada> achadas;
        for (origem.First(); !origem.Eof(); origem.Next()) {
            const auto p = pendentes.find(chave(proclicAnt, empresaAnt));
            if (p == pendentes.end())
                continue;
            achadas.push_back({origem.GetBookmark(), {proclicAnt.Value(), empresaAnt.Value()}, std::move(p->second)});
            pendentes.erase(p);
        }
        for (const auto& [fonte, valores, linhas] : achadas) {
            origem.GotoBookmark(fonte);
            for (const TBookmark& b : linhas) {
                cdsProclic.GotoBookmark(b);
                const bool editou = preencheBrancos(pagina, cdsProclic);
                if (auxiliar.Locate(kChaveImportacao, valores)) {
                    try {
                        if (preencheBrancos(colunas, auxiliar))
                            auxiliar.Post();
                    } catch (const std::exception&) {
                        if (EmEdicao(auxiliar))
                            auxiliar.Cancel();
                    }
                }
                if (editou)
                    cdsProclic.Post();
            }
        }
    });
    if (!pendentes.empty())
        DM->ConexaoAnt.Open(kSqlImportacao, [](TFDParams&) {}, lotes);
    cdsProclic.First();
}

void TdmProcLic::Atualiza_Campo(const QString& campo, TClientDataSet* origem, TClientDataSet* destino)
{
    const QString nome = campo.trimmed();
    if (nome.isEmpty() || !origem || !destino)
        return;
    try {
        const TField& de = origem->FieldByName(nome);
        TField& para = destino->FieldByName(nome);
        if (!TdmProcLic_::emBranco(de) && TdmProcLic_::emBranco(para))
            para.setValue(de.Value());
    } catch (const std::exception&) {
        // A column missing on either side, or a value it cannot take: nothing is copied.
    }
}

QString TdmProcLic::NormalizaProcesso(const QString& texto, const QString& exercicio)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == QLatin1String("/"))
        return texto;
    // The edit's layout is six digits, "/", two digits; a shorter text typed
    // without the mask splits at its slash.
    QString numero, ano;
    const qsizetype barra = texto.indexOf(QLatin1Char('/'));
    if (barra >= 0) {
        numero = texto.left(barra).left(6);
        ano = texto.mid(barra + 1, 2);
    } else {
        numero = texto.left(6);
        ano = texto.mid(7, 2);
    }
    const int n = Regional::StrToInt(Somente_Numeros(numero).trimmed());
    ano = ano.trimmed();
    const QString a = ano.isEmpty() ? exercicio.mid(2, 2)
                                    : QStringLiteral("%1").arg(Regional::StrToInt(ano), 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')) + QLatin1Char('/') + a;
}

void TdmProcLic::cdsProclicCampoTCESetText(TField& Sender, const QString& Text)
{
    if (Texto_Em_Branco(Text))
        Sender.Clear();
    else
        Sender.setAsString(Text);
}
