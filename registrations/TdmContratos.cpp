#include "registrations/TdmContratos.h"

#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "log/TLogDB.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TField.h"
#include "platform/db/TFDConnection.h"
#include "platform/text/Regional.h"
#include "registrations/ConexaoAnterior.h"
#include "registrations/GravacaoCadastro.h"

#include <QHash>
#include <QSet>
#include <utility>
#include <vector>

namespace TdmContratos_ {

const QString kPerguntaSalvar = QStringLiteral("Deseja realmente salvar as alterações?");
const QString kPerguntaCancelar = QStringLiteral("Deseja realmente cancelar as alterações?");
const QString kSucesso = QStringLiteral("Alteração Salva Com Sucesso!");
const QString kSemBaseAnterior = QStringLiteral("Não existe banco do exercicio anterior");
const QString kSqlAnteriorContratos =
    QStringLiteral("SELECT A.CODIGO, A.CONTRATONUM, A.DTASSI, A.DTENVIO_TCE, A.CODLO_GESTOR,a.db,a.UNIDADE_TCE_ANT "
                   "FROM CONTRATOS A ORDER BY 1");
const QString kSqlAnteriorAditivos =
    QStringLiteral("SELECT A.CONTRATO, A.TERMO, A.DTLAN, A.DTENVIO_TCE,a.db FROM CONTRATOSADITAMENTO A ORDER BY 1,2 ");

void descarta(TClientDataSet& cds)
{
    if (!cds.Active())
        return;
    if (EmEdicao(cds))
        cds.Cancel();
    cds.CancelUpdates();
}

void somenteLeitura(TDataSet& ds, std::initializer_list<const char*> nomes)
{
    for (const char* nome : nomes)
        if (TField* f = ds.FindField(QString::fromLatin1(nome)))
            f->setReadOnly(true);
}

QString chaveAditivo(const Variant& contrato, const Variant& termo, const Variant& dtlan)
{
    return contrato.toString() + QChar(0x1F) + termo.toString() + QChar(0x1F)
           + (dtlan.isNull() ? QString() : dtlan.toDate().toString(Qt::ISODate));
}

// Writes the value when it differs, putting the row in edit state first.
void copia(TDataSet& ds, TField& para, const Variant& valor, bool& editou)
{
    if (para.Value() == valor)
        return;
    if (!editou) {
        ds.Edit();
        editou = true;
    }
    para.setValue(valor);
}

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

} // namespace TdmContratos_

TdmContratos::TdmContratos()
{
    using namespace TdmContratos_;

    sqlContratos.setSQL(QStringLiteral("SELECT CODIGO, CONTRATONUM, DTASSI, DTENVIO_TCE, CODLO_GESTOR, UNIDADE_TCE_ANT, "
                                       "PK_CONTRATOS, DB FROM CONTRATOS ORDER BY CODIGO"));
    dspContratos.setDataSet(&sqlContratos);
    cdsContratos.setProvider(&dspContratos);
    cdsContratos.AfterOpen = [](TDataSet& ds) { somenteLeitura(ds, {"CODIGO", "DTASSI", "PK_CONTRATOS", "DB"}); };
    cdsContratos.AfterScroll = [this](TDataSet&) {
        if (m_seguirContrato)
            filtraAditivos();
    };

    sqlAditivos.setSQL(QStringLiteral("SELECT CONTRATO, TERMO, DTLAN, DTENVIO_TCE, DB, PK_CONTRATOSADITAMENTO "
                                      "FROM CONTRATOSADITAMENTO ORDER BY CONTRATO, TERMO"));
    dspAditivos.setDataSet(&sqlAditivos);
    cdsAditivos.setProvider(&dspAditivos);
    cdsAditivos.AfterOpen = [](TDataSet& ds) {
        somenteLeitura(ds, {"CONTRATO", "TERMO", "DTLAN", "DB", "PK_CONTRATOSADITAMENTO"});
    };
    cdsAditivos.OnFilterRecord = [this](TDataSet& ds, bool& aceita) {
        aceita = ds.FieldByName(QStringLiteral("CONTRATO")).AsString() == m_contratoAtual;
    };

    // The database's text of a refused row, as it came: it may quote what was typed.
    auto recusa = [](TClientDataSet&, const Exception& erro, TUpdateKind, TReconcileAction& acao) {
        Mensagem_OK(erro.Message(), mtInformation);
        acao = TReconcileAction::raSkip;
    };
    cdsContratos.OnReconcileError = recusa;
    cdsAditivos.OnReconcileError = recusa;

    registra(sqlContratos, QStringLiteral("sqlContratos"));
    registra(sqlAditivos, QStringLiteral("sqlAditivos"));
    registra(cdsContratos, QStringLiteral("cdsContratos"));
    registra(cdsAditivos, QStringLiteral("cdsAditivos"));

    // Last year's copies stay on the previous year's connection.
    if (DM) {
        sqlContratos_Ant.setConnection(&DM->ConexaoAnt);
        sqlAditivos_Ant.setConnection(&DM->ConexaoAnt);
    }
    sqlContratos_Ant.setSQL(kSqlAnteriorContratos);
    dspContratos_Ant.setDataSet(&sqlContratos_Ant);
    cdsContratos_Ant.setProvider(&dspContratos_Ant);
    sqlAditivos_Ant.setSQL(kSqlAnteriorAditivos);
    dspAditivos_Ant.setDataSet(&sqlAditivos_Ant);
    cdsAditivos_Ant.setProvider(&dspAditivos_Ant);

    if (AbreConexaoAnterior())
        verificaColuna(DM->ConexaoAnt);
    if (Conexao() && Conexao()->Connected())
        verificaColuna(*Conexao());
}

TdmContratos::~TdmContratos() = default;

void TdmContratos::verificaColuna(TFDConnection& c)
{
    try {
        c.ExecSQLScalar(QStringLiteral("select first 1 UNIDADE_TCE_ANT from CONTRATOS"));
        return;
    } catch (const std::exception&) {
        // The read failing is taken as the column missing.
    }
    c.ExecSQL(QStringLiteral("ALTER TABLE CONTRATOS ADD UNIDADE_TCE_ANT VARCHAR(8)"));
}

void TdmContratos::filtraAditivos()
{
    if (!cdsAditivos.Active())
        return;
    const QString codigo = cdsContratos.Active() && !cdsContratos.IsEmpty()
                               ? cdsContratos.FieldByName(QStringLiteral("CODIGO")).AsString()
                               : QString();
    if (cdsAditivos.Filtered() && codigo == m_contratoAtual)
        return;
    if (EmEdicao(cdsAditivos))
        cdsAditivos.Post();
    m_contratoAtual = codigo;
    cdsAditivos.setFiltered(false);
    cdsAditivos.setFiltered(true);
}

void TdmContratos::iniciaForm()
{
    for (TClientDataSet* cds : {&cdsAditivos, &cdsContratos}) {
        cds->Close();
        cds->setFiltered(false);
    }
    cdsContratos.OnFilterRecord = nullptr;
    cdsAditivos.Open();
    cdsContratos.Open();
    filtraAditivos();
}

void TdmContratos::pesquisar(const QString& codigo, const QString& nroDetalhado, const QString& dtEnvioTCE,
                             const QString& dtAssinatura, const QString& unidGestora)
{
    // The typed values are compared as data: a "%" or "'" is a character.
    struct Criterio {
        QString campo;
        QString prefixo;
        QDate data;
    };
    std::vector<Criterio> criterios;
    const QString c = codigo.trimmed();
    if (!c.isEmpty() && c != QLatin1String("/"))
        criterios.push_back({QStringLiteral("CODIGO"), c, {}});
    if (!nroDetalhado.trimmed().isEmpty())
        criterios.push_back({QStringLiteral("CONTRATONUM"), nroDetalhado.trimmed(), {}});
    if (!Data_Vazia(dtAssinatura))
        criterios.push_back({QStringLiteral("DTASSI"), {}, Regional::StrToDate(dtAssinatura.trimmed())});
    if (!Data_Vazia(dtEnvioTCE))
        criterios.push_back({QStringLiteral("DTENVIO_TCE"), {}, Regional::StrToDate(dtEnvioTCE.trimmed())});
    if (!unidGestora.trimmed().isEmpty())
        criterios.push_back({QStringLiteral("CODLO_GESTOR"), unidGestora.trimmed(), {}});

    if (EmEdicao(cdsContratos))
        cdsContratos.Post();
    cdsContratos.setFiltered(false);
    cdsContratos.OnFilterRecord = [criterios](TDataSet& ds, bool& aceita) {
        for (const Criterio& k : criterios) {
            const TField& f = ds.FieldByName(k.campo);
            aceita = !f.IsNull() && (k.data.isValid() ? f.AsDate() == k.data : f.AsString().startsWith(k.prefixo));
            if (!aceita)
                return;
        }
        aceita = true;
    };
    cdsContratos.setFiltered(true);
    filtraAditivos();
}

void TdmContratos::importar(TClientDataSet& contratos, TClientDataSet& aditivos)
{
    using namespace TdmContratos_;
    if (!DM)
        return;
    if (!AbreConexaoAnterior()) {
        Mostra_Mensagem(kSemBaseAnterior, mtInformation, {mbOK});
        return;
    }
    cdsContratos_Ant.Close();
    cdsContratos_Ant.Open();
    cdsContratos_Ant.setIndexFieldNames(QStringLiteral("CODIGO"));
    cdsAditivos_Ant.Close();
    cdsAditivos_Ant.Open();
    cdsAditivos_Ant.setIndexFieldNames(QStringLiteral("CONTRATO;TERMO;DTLAN"));

    // Last year's values by key, read once: the first contract of a code,
    // and of the amendments of one contract, term and date the last date
    // sent that is not null (each following row of the key overwrites it).
    struct Anterior {
        Variant numero, gestor, envio, unidadeAnt;
    };
    QHash<QString, Anterior> anteriores;
    {
        const TField& codigo = cdsContratos_Ant.FieldByName(QStringLiteral("CODIGO"));
        const TField& numero = cdsContratos_Ant.FieldByName(QStringLiteral("CONTRATONUM"));
        const TField& gestor = cdsContratos_Ant.FieldByName(QStringLiteral("CODLO_GESTOR"));
        const TField& envio = cdsContratos_Ant.FieldByName(QStringLiteral("DTENVIO_TCE"));
        const TField& unidade = cdsContratos_Ant.FieldByName(QStringLiteral("UNIDADE_TCE_ANT"));
        for (cdsContratos_Ant.First(); !cdsContratos_Ant.Eof(); cdsContratos_Ant.Next())
            if (!anteriores.contains(codigo.AsString()))
                anteriores.insert(codigo.AsString(), {numero.Value(), gestor.Value(), envio.Value(), unidade.Value()});
    }
    QHash<QString, Variant> enviosAditivos;
    {
        const TField& contrato = cdsAditivos_Ant.FieldByName(QStringLiteral("CONTRATO"));
        const TField& termo = cdsAditivos_Ant.FieldByName(QStringLiteral("TERMO"));
        const TField& dtlan = cdsAditivos_Ant.FieldByName(QStringLiteral("DTLAN"));
        const TField& envio = cdsAditivos_Ant.FieldByName(QStringLiteral("DTENVIO_TCE"));
        for (cdsAditivos_Ant.First(); !cdsAditivos_Ant.Eof(); cdsAditivos_Ant.Next())
            if (!envio.IsNull())
                enviosAditivos.insert(chaveAditivo(contrato.Value(), termo.Value(), dtlan.Value()), envio.Value());
    }

    if (EmEdicao(contratos))
        contratos.Post();
    if (EmEdicao(aditivos))
        aditivos.Post();
    ControlesSuspensos suspensos({&contratos, &aditivos});
    // The amendments follow the contract once, at the end, not on each row.
    const bool seguia = std::exchange(m_seguirContrato, false);
    struct Restaura {
        bool& seguir;
        bool valor;
        ~Restaura() { seguir = valor; }
    } restaura{m_seguirContrato, seguia};

    // A row whose value moves it in the user's order would be met twice or
    // missed: every row is visited by its bookmark.
    const TBookmark atual = contratos.IsEmpty() ? TBookmark() : contratos.GetBookmark();
    std::vector<TBookmark> linhas;
    for (contratos.First(); !contratos.Eof(); contratos.Next())
        linhas.push_back(contratos.GetBookmark());
    QSet<QString> encontrados;
    TField& codigo = contratos.FieldByName(QStringLiteral("CODIGO"));
    TField& numero = contratos.FieldByName(QStringLiteral("CONTRATONUM"));
    TField& gestor = contratos.FieldByName(QStringLiteral("CODLO_GESTOR"));
    TField& envio = contratos.FieldByName(QStringLiteral("DTENVIO_TCE"));
    TField& unidade = contratos.FieldByName(QStringLiteral("UNIDADE_TCE_ANT"));
    for (const TBookmark& b : linhas) {
        contratos.GotoBookmark(b);
        const auto achou = anteriores.constFind(codigo.AsString());
        if (achou == anteriores.constEnd())
            continue;
        encontrados.insert(codigo.AsString());
        bool editou = false;
        const std::pair<TField*, const Variant*> campos[] = {
            {&numero, &achou->numero}, {&gestor, &achou->gestor}, {&envio, &achou->envio}, {&unidade, &achou->unidadeAnt}};
        // A null of last year never clears this year's value.
        for (const auto& [para, valor] : campos)
            if (!valor->isNull())
                copia(contratos, *para, *valor, editou);
        if (editou)
            contratos.Post();
    }

    // The amendments of the contracts found, whatever contract the list shows.
    const bool filtrado = aditivos.Filtered();
    aditivos.setFiltered(false);
    std::vector<TBookmark> termos;
    for (aditivos.First(); !aditivos.Eof(); aditivos.Next())
        termos.push_back(aditivos.GetBookmark());
    TField& contrato = aditivos.FieldByName(QStringLiteral("CONTRATO"));
    TField& termo = aditivos.FieldByName(QStringLiteral("TERMO"));
    TField& dtlan = aditivos.FieldByName(QStringLiteral("DTLAN"));
    TField& envioAditivo = aditivos.FieldByName(QStringLiteral("DTENVIO_TCE"));
    for (const TBookmark& b : termos) {
        aditivos.GotoBookmark(b);
        if (!encontrados.contains(contrato.AsString()))
            continue;
        const auto achou = enviosAditivos.constFind(chaveAditivo(contrato.Value(), termo.Value(), dtlan.Value()));
        if (achou == enviosAditivos.constEnd())
            continue;
        bool editou = false;
        copia(aditivos, envioAditivo, *achou, editou);
        if (editou)
            aditivos.Post();
    }
    aditivos.setFiltered(filtrado);

    cdsContratos_Ant.setIndexFieldNames(QString());
    cdsAditivos_Ant.setIndexFieldNames(QString());
    if (!atual.isNull() && contratos.BookmarkValid(atual))
        contratos.GotoBookmark(atual);
    else
        contratos.First();
    m_seguirContrato = seguia;
    if (&contratos == &cdsContratos)
        filtraAditivos();
}

void TdmContratos::desligaTrigger()
{
    Conexao()->ExecSQL(QStringLiteral("ALTER TRIGGER TU_CONTRATOS_BLOQUEIO_ENTIDADE INACTIVE"));
}

void TdmContratos::ligaTrigger()
{
    Conexao()->ExecSQL(QStringLiteral("ALTER TRIGGER TU_CONTRATOS_BLOQUEIO_ENTIDADE ACTIVE"));
}

bool TdmContratos::TriggerExiste()
{
    return !Conexao()
                ->ExecSQLScalar(QStringLiteral("SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = :NOME"),
                                {Variant(NomeTrigger())})
                .isNull();
}

bool TdmContratos::TriggerAtivo()
{
    const Variant inativo = Conexao()->ExecSQLScalar(
        QStringLiteral("SELECT COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = :NOME"),
        {Variant(NomeTrigger())});
    return !inativo.isNull() && inativo.toInt64() == 0;
}

bool TdmContratos::ReativaTriggerBloqueio()
{
    if (!TriggerExiste() || TriggerAtivo())
        return false;
    ligaTrigger();
    return true;
}

void TdmContratos::LimpaBloqueioCompras()
{
    TFDConnection& c = *Conexao();
    // Only the open client base's row; a database of one client base has one row.
    const int db = DM && DM->CadCli ? DM->CadCli->DB() : -1;
    QString sql = QStringLiteral("UPDATE CADCLI SET BLOQUEIOC = NULL WHERE BLOQUEIOC IS NOT NULL");
    std::vector<Variant> valores;
    if (db >= 0) {
        sql += QStringLiteral(" AND DB = :DB");
        valores.push_back(Variant(qint64(db)));
    }
    const bool propria = !c.InTransaction();
    if (propria)
        c.StartTransaction();
    try {
        const Variant antes = c.ExecSQLScalar(
            QStringLiteral("SELECT FIRST 1 BLOQUEIOC FROM CADCLI WHERE BLOQUEIOC IS NOT NULL")
                + (db >= 0 ? QStringLiteral(" AND DB = :DB") : QString()),
            valores);
        if (c.ExecSQL(sql, valores) > 0)
            NewLogDB(&c)->addTextoLog(QStringLiteral("Liberou o bloqueio de compras (CADCLI.BLOQUEIOC) de %1 ao abrir "
                                                     "Contratos")
                                          .arg(antes.toDate().toString(QStringLiteral("dd/MM/yyyy"))),
                                      TAcaoLogDB::ALTEROU, QStringLiteral("CADCLI"), db);
        if (propria)
            c.Commit();
    } catch (...) {
        if (propria)
            DesfazTransacao(c);
        throw;
    }
}

bool TdmContratos::salvar(bool perguntar)
{
    using namespace TdmContratos_;
    if (perguntar && Pergunta(kPerguntaSalvar, mtConfirmation, mbYesNo, mbYes) != mrYes)
        return false;
    TFDConnection& conexao = *Conexao();
    // The switch is a change of the database's structure: it takes effect
    // only committed by itself, so it runs outside the save's transaction,
    // and only once nothing else can stop the save before it starts.
    bool desligou = false;
    QString erro;
    int erros = 0;
    try {
        if (EmEdicao(cdsContratos))
            cdsContratos.Post();
        if (EmEdicao(cdsAditivos))
            cdsAditivos.Post();
        if (!conexao.InTransaction() && TriggerExiste()) {
            desligaTrigger();
            desligou = true;
        }
        if (!conexao.InTransaction())
            conexao.StartTransaction();
        // The first refusal's text is the failure's message.
        auto primeiraRecusa = [&erro](TClientDataSet& cds) {
            for (const auto& c : cds.PendingChanges())
                if (erro.isEmpty())
                    erro = cds.ChangeError(c);
        };
        if (cdsContratos.ChangeCount() > 0) {
            const int n = cdsContratos.ApplyUpdates(-1);
            if (n > 0)
                primeiraRecusa(cdsContratos);
            erros += n;
        }
        if (cdsAditivos.ChangeCount() > 0) {
            const int n = cdsAditivos.ApplyUpdates(-1);
            if (n > 0)
                primeiraRecusa(cdsAditivos);
            erros += n;
        }
        Erros = erros;
        if (erros > 0)
            conexao.Rollback(); // every change back in its log, pending
        else
            conexao.Commit();
    } catch (const std::exception& e) {
        DesfazTransacao(conexao);
        erro = TextoDe(e);
        erros = std::max(erros, 1);
    }
    if (desligou) {
        try {
            ligaTrigger();
        } catch (const std::exception& e) {
            // Left off: the window's next opening switches it on again.
            erro = erro.isEmpty() ? TextoDe(e) : erro;
        }
    }
    if (erros > 0) {
        Mensagem_OK(erro.isEmpty() ? QStringLiteral("Erro ao salvar alterações!") : erro, mtError);
        return false;
    }
    if (!erro.isEmpty()) {
        Mensagem_OK(erro, mtError);
        return false;
    }
    Mostra_Mensagem(kSucesso, mtInformation, {mbOK});
    return true;
}

void TdmContratos::cancelar()
{
    using namespace TdmContratos_;
    if (Pergunta(kPerguntaCancelar, mtConfirmation, mbYesNo, mbNo) != mrYes)
        return;
    descarta(cdsContratos);
    descarta(cdsAditivos);
}

QString TdmContratos::NormalizaCodigo(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == QLatin1String("/"))
        return texto;
    // The edit's layout is four digits, "/", two digits; a shorter text typed
    // without the mask splits at its slash.
    QString numero, ano;
    const qsizetype barra = texto.indexOf(QLatin1Char('/'));
    if (barra >= 0) {
        numero = texto.left(barra).left(4);
        ano = texto.mid(barra + 1, 2);
    } else {
        numero = texto.left(4);
        ano = texto.mid(5, 2);
    }
    const int n = Regional::StrToInt(Somente_Numeros(numero).trimmed());
    ano = ano.trimmed();
    const QString codigo = QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) + QLatin1Char('/');
    if (ano.isEmpty())
        return codigo;
    return codigo + QStringLiteral("%1").arg(Regional::StrToInt(ano), 2, 10, QLatin1Char('0'));
}

void TdmContratos::CampoTextoSetText(TField& Sender, const QString& Text)
{
    if (Texto_Em_Branco(Text))
        Sender.Clear();
    else
        Sender.setAsString(Text);
}
