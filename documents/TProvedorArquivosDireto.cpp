/*
 * Stores attachment records, their folder tree and their files straight in the database, over one
 * connection. The query objects are shared by the methods: Abrir closes and reopens one, the
 * method reads or edits the result, then closes it. Queries with fixed SQL fetch one row by its
 * key, mostly for editing, and the others get their text on each call. A new row is made by
 * opening a fixed query on id -1, appending and posting. Because the queries are shared, a method
 * must finish with one before calling another method that uses it.
 */
#include "documents/TProvedorArquivosDireto.h"

#include "core/Configuracao.h"
#include "documents/TKXFileManagerNavegacao.h"
#include "documents/TKXFileManagerUtils.h"
#include "documents/TKXFileManagerValidaArquivo.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QDateTime>
#include <set>

namespace TProvedorArquivosDireto_ {

using TParametros = std::vector<std::pair<QString, Variant>>;

// Builds the content of an SQL IN list. {3, 0, 7} gives "3, 7"; with nothing left it gives
// "-9999", since an empty IN list is not valid SQL and no positive id equals that number.
QString listaIds(const std::vector<qint64>& ids)
{
    QStringList partes;
    for (qint64 id : ids)
        if (id > 0)
            partes << QString::number(id);
    return partes.isEmpty() ? QStringLiteral("-9999") : partes.join(QStringLiteral(", "));
}

// Only "N" refuses, in either case and with blanks around it; other text, an empty one included,
// counts as allowed.
bool negado(const TField& f) { return f.AsString().trimmed().toUpper() == QLatin1String("N"); }

} // namespace TProvedorArquivosDireto_

using TProvedorArquivosDireto_::TParametros;

TProvedorArquivosDireto::TProvedorArquivosDireto(std::shared_ptr<IKXFileManagerConfiguracao> Configuracao)
    : FConfiguracao(std::move(Configuracao))
{
    // Configuracao was moved into the member, so only the member can be tested; it must be set
    // before a method or the connection event uses it.
    if (!FConfiguracao)
        throw EArgumentNilException(QStringLiteral("Configurações não foram inicializadas."));
    CriarComponentes();
}

TProvedorArquivosDireto::~TProvedorArquivosDireto() { LiberarComponentes(); }

void TProvedorArquivosDireto::CriarComponentes()
{
    FConexao = std::make_unique<TFDConnection>();
    // The settings are read when the connection is about to open, not here, so the values used are
    // those of that moment.
    FConexao->SetBeforeConnect([this](TFDConnection& c) { ConexaoBeforeConnect(c); });
    // Every query is given a raw pointer to FConexao, which must therefore exist first and outlive
    // them.
    const auto query = [this](const char* sql) {
        auto q = std::make_unique<TFDQuery>(FConexao.get());
        if (sql)
            q->setSQL(QString::fromUtf8(sql));
        return q;
    };
    // Statements fixed here select by key; Abrir reuses them when it gets no SQL text.
    FQryCadastro = query("SELECT * FROM GR_CADASTRO WHERE COD_CAD = :COD_CAD");
    FQryLocalizaCadastro = query(nullptr);
    FQryPasta = query("SELECT * FROM GR_PASTAS WHERE COD_PAS = :COD_PAS");
    FQryLocalizaPasta = query(nullptr);
    FQryArquivo = query("SELECT * FROM GR_ARQUIVOS WHERE COD_ARQ = :COD_ARQ");
    FQryLocalizaArquivo = query(nullptr);
    FQryAux = query(nullptr);
    FQrySincronizacao = query("SELECT * FROM GR_SINCRONIZACAO WHERE COD_SIN = :COD_SIN");
    FQryLocalizaSincronizacao = query(nullptr);
    FQryRelacionamento = query("SELECT REP.* FROM GR_RELACIONAMENTO_PASTAS AS REP WHERE REP.COD_REP = :COD_REP");
    // Rows edited through these five queries are written back to the table named here.
    FQryCadastro->UpdateOptions().UpdateTableName = QStringLiteral("GR_CADASTRO");
    FQryPasta->UpdateOptions().UpdateTableName = QStringLiteral("GR_PASTAS");
    FQryArquivo->UpdateOptions().UpdateTableName = QStringLiteral("GR_ARQUIVOS");
    FQrySincronizacao->UpdateOptions().UpdateTableName = QStringLiteral("GR_SINCRONIZACAO");
    FQryRelacionamento->UpdateOptions().UpdateTableName = QStringLiteral("GR_RELACIONAMENTO_PASTAS");
}

void TProvedorArquivosDireto::LiberarComponentes()
{
    // Queries go before the connection they were given a pointer to.
    for (auto* q : {&FQryCadastro, &FQryLocalizaCadastro, &FQryPasta, &FQryLocalizaPasta, &FQryArquivo,
                    &FQryLocalizaArquivo, &FQryAux, &FQrySincronizacao, &FQryLocalizaSincronizacao, &FQryRelacionamento})
        q->reset();
    if (FConexao) {
        // The destructor calls this method, so an error while closing must not get out; the
        // connection is released either way.
        try {
            FConexao->Close();
        } catch (...) {
        }
        FConexao.reset();
    }
}

// Builds the server/port:database text. "srv", "3051" and "dados" give "srv/3051:dados"; an empty
// port or "0" is left out and gives "srv:dados". Without a server, BaseDados goes through
// Caminho_Local instead.
QString TProvedorArquivosDireto::TextoConexao(const QString& Servidor, const QString& Porta, const QString& BaseDados)
{
    const QString servidor = Servidor.trimmed();
    if (servidor.isEmpty())
        return Caminho_Local(BaseDados);
    const QString porta = Porta.trimmed();
    const bool semPorta = porta.isEmpty() || porta == QLatin1String("0");
    return servidor + (semPorta ? QString() : QLatin1Char('/') + porta) + QLatin1Char(':') + BaseDados;
}

void TProvedorArquivosDireto::ConexaoBeforeConnect(TFDConnection& c)
{
    auto& p = c.Params();
    const QString nome = FConfiguracao->GetNomeConexao().trimmed();
    if (!nome.isEmpty()) {
        // Named definitions are not kept by this module.
        throw EFDException(QStringLiteral("Definição de conexão \"%1\" não encontrada.").arg(nome));
    }
    p.SetUserName(FConfiguracao->GetUsuarioBanco());
    p.SetPassword(FConfiguracao->GetSenhaBanco());
    // GetPorta is turned into text first, so a port of 0 arrives as "0", which TextoConexao treats
    // as no port.
    p.SetDatabase(TextoConexao(FConfiguracao->GetServidor(), QString::number(FConfiguracao->GetPorta()),
                               FConfiguracao->GetBaseDados()));
}

// Leaves q open on a fresh result. An empty sql keeps the statement q already has. The text is set
// before the values because parameters are looked up by name in the current statement.
void TProvedorArquivosDireto::Abrir(TFDQuery& q, const QString& sql, const TParametros& params)
{
    // A method that raised may have left q open, so closing comes first.
    q.Close();
    if (!sql.isEmpty())
        q.setSQL(sql);
    for (const auto& [nome, valor] : params)
        q.ParamByName(nome).setValue(valor);
    q.Open();
}

// ---------------------------------------------------------------- records

qint64 TProvedorArquivosDireto::GravarCadastro(const QString& NomeTabela, const QString& ChavePrimaria,
                                               const QString& NomePastaRaiz)
{
    TFDQuery& q = *FQryCadastro;
    // Id -1 is expected to match no row: the empty result only supplies the columns for Append.
    Abrir(q, {}, {{QStringLiteral("COD_CAD"), Variant(qint64(-1))}});
    q.Append();
    // The 0 is a placeholder; the key is read back after Post, so Post must have replaced it by
    // then.
    q.FieldByName(QStringLiteral("COD_CAD")).setAsLargeInt(0);
    q.FieldByName(QStringLiteral("ORIGEM_CAD")).setAsString(ChavePrimaria);
    q.FieldByName(QStringLiteral("TABELA_CAD")).setAsString(NomeTabela);
    q.FieldByName(QStringLiteral("SISTEMA_CAD")).setAsString(FConfiguracao->GetSistema());
    q.FieldByName(QStringLiteral("LOGIN_INC_CAD")).setAsString(FConfiguracao->GetLoginUsuario());
    q.FieldByName(QStringLiteral("DTA_INC_CAD")).setAsDateTime(QDateTime::currentDateTime());
    q.Post();
    const qint64 id = q.FieldByName(QStringLiteral("COD_CAD")).AsLargeInt();
    q.Close();

    // Nothing in this method creates the root folder: it must exist once the record is posted. If
    // none is found, raiz is 0 and the renaming raises, with the record already posted.
    Abrir(*FQryLocalizaPasta,
          QStringLiteral("SELECT     PAS.COD_PAS FROM GR_PASTAS AS PAS WHERE     UPPER(PAS.RAIZ_PAS) = UPPER('S') AND     "
                         "PAS.COD_CAD_PAS = :COD_CAD "),
          {{QStringLiteral("COD_CAD"), Variant(id)}});
    const qint64 raiz = FQryLocalizaPasta->IsEmpty() ? 0 : FQryLocalizaPasta->FieldByName(QStringLiteral("COD_PAS")).AsLargeInt();
    FQryLocalizaPasta->Close();
    AtualizarDescricaoPasta(NomePastaRaiz, raiz);
    return id;
}

// Renames without looking at ALTERAR_PAS and without setting the change login and date, unlike
// AtualizarPasta.
void TProvedorArquivosDireto::AtualizarDescricaoPasta(const QString& NomePasta, qint64 PastaId)
{
    if (PastaId == 0)
        throw EArgumentException(QStringLiteral("O Id da Pasta é inválido."));
    if (NomePasta.trimmed().isEmpty())
        throw EArgumentException(QStringLiteral("O nome da pasta não pode ser vazio."));
    TFDQuery& q = *FQryPasta;
    Abrir(q, {}, {{QStringLiteral("COD_PAS"), Variant(PastaId)}});
    if (q.IsEmpty())
        throw EArgumentOutOfRangeException(QStringLiteral("O Id \"%1\" não pode ser encontrado.q").arg(PastaId));
    q.Edit();
    q.FieldByName(QStringLiteral("DESCR_PAS")).setAsString(NomePasta);
    q.Post();
    q.Close();
}

void TProvedorArquivosDireto::ExcluirCadastro(qint64 CadastroId)
{
    TFDQuery& q = *FQryCadastro;
    Abrir(q, {}, {{QStringLiteral("COD_CAD"), Variant(CadastroId)}});
    if (q.IsEmpty())
        throw Exception(QStringLiteral("Cadastro não encontrado para exclusão."));
    q.Delete();
    q.Close();
}

// Brings the record's key text and the root folder's name up to date. The two halves are
// independent: a blank argument skips its own half, and a record or root that is not found is
// passed over without an error.
void TProvedorArquivosDireto::AtualizarCadastroEPasta(qint64 CadastroId, const QString& novaOrigemCad,
                                                      const QString& novaDescrPasta)
{
    if (CadastroId <= 0)
        return;
    const QString origem = novaOrigemCad.trimmed();
    if (!origem.isEmpty()) {
        TFDQuery& q = *FQryCadastro;
        Abrir(q, {}, {{QStringLiteral("COD_CAD"), Variant(CadastroId)}});
        // Writing only on a real difference keeps the change login and date from moving when
        // nothing changed. The stored text is trimmed for the comparison, so outer blanks alone do
        // not count.
        if (!q.IsEmpty() && q.FieldByName(QStringLiteral("ORIGEM_CAD")).AsString().trimmed() != origem) {
            q.Edit();
            q.FieldByName(QStringLiteral("LOGIN_ALT_CAD")).setAsString(FConfiguracao->GetLoginUsuario());
            q.FieldByName(QStringLiteral("DTA_ALT_CAD")).setAsDateTime(QDateTime::currentDateTime());
            q.FieldByName(QStringLiteral("ORIGEM_CAD")).setAsString(origem);
            q.Post();
        }
        q.Close();
    }
    const QString nome = novaDescrPasta.trimmed();
    if (nome.isEmpty())
        return;
    // The lookup also filters by the configured system, so a record of another system gives 0 here
    // and its folder keeps its name.
    const qint64 raiz = GetPastaRaizId(CadastroId);
    if (raiz <= 0)
        return;
    TFDQuery& q = *FQryPasta;
    Abrir(q, {}, {{QStringLiteral("COD_PAS"), Variant(raiz)}});
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("DESCR_PAS")).AsString().trimmed() != nome) {
        q.Edit();
        q.FieldByName(QStringLiteral("LOGIN_ALT_PAS")).setAsString(FConfiguracao->GetLoginUsuario());
        q.FieldByName(QStringLiteral("DTA_ALT_PAS")).setAsDateTime(QDateTime::currentDateTime());
        q.FieldByName(QStringLiteral("DESCR_PAS")).setAsString(nome);
        q.Post();
    }
    q.Close();
}

// Deletes the child records linked below a parent record that the given rows no longer mention.
// With children 5, 8 and 9 linked and ID_ANEXOS 5 and 9 in the rows, 8 is deleted; with no rows at
// all, every linked child of that table goes.
void TProvedorArquivosDireto::RemoverCadastrosExcluidos(qint64 cadastroPaiId, const QString& tabelaFilhos,
                                                        TDataSet& DataSetFilhos)
{
    Abrir(*FQryLocalizaCadastro,
          QStringLiteral("SELECT CAD_FIL.* FROM GR_RELACIONAMENTO_PASTAS REL INNER JOIN GR_PASTAS PAS_PAI ON PAS_PAI.COD_PAS = "
                         "REL.PAI_PAS_REP INNER JOIN GR_PASTAS PAS_FIL ON PAS_FIL.COD_PAS = REL.FILHO_PAS_REP INNER JOIN "
                         "GR_CADASTRO CAD_PAI ON CAD_PAI.COD_CAD = PAS_PAI.COD_CAD_PAS INNER JOIN GR_CADASTRO CAD_FIL ON "
                         "CAD_FIL.COD_CAD = PAS_FIL.COD_CAD_PAS WHERE CAD_PAI.COD_CAD = :COD_CAD AND CAD_FIL.TABELA_CAD = "
                         ":TABELA_CAD"),
          {{QStringLiteral("COD_CAD"), Variant(cadastroPaiId)}, {QStringLiteral("TABELA_CAD"), Variant(tabelaFilhos)}});
    // The ids are collected first so that the query is closed before the first deletion.
    std::vector<qint64> filhos;
    for (FQryLocalizaCadastro->First(); !FQryLocalizaCadastro->Eof(); FQryLocalizaCadastro->Next())
        filhos.push_back(FQryLocalizaCadastro->FieldByName(QStringLiteral("COD_CAD")).AsLargeInt());
    FQryLocalizaCadastro->Close();
    std::set<qint64> usados;
    for (DataSetFilhos.First(); !DataSetFilhos.Eof(); DataSetFilhos.Next()) {
        // Blank or non-numeric ids are ignored instead of entering the set as 0.
        bool ok = false;
        const qint64 id = DataSetFilhos.FieldByName(QStringLiteral("ID_ANEXOS")).AsString().trimmed().toLongLong(&ok);
        if (ok)
            usados.insert(id);
    }
    std::set<qint64> feitos;
    // The join can return a child once per folder link, and a second ExcluirCadastro for the same
    // id would raise because the row is gone.
    for (qint64 id : filhos)
        if (!usados.count(id) && feitos.insert(id).second)
            ExcluirCadastro(id);
}

// Gives 0 when the record has no root folder or belongs to another system.
qint64 TProvedorArquivosDireto::GetPastaRaizId(qint64 CadastroId)
{
    TFDQuery& q = *FQryLocalizaPasta;
    Abrir(q,
          QStringLiteral("SELECT     PAS.COD_PAS FROM GR_PASTAS AS PAS INNER JOIN GR_CADASTRO AS CAD ON CAD.COD_CAD = "
                         "PAS.COD_CAD_PAS WHERE     UPPER(PAS.RAIZ_PAS) = UPPER('S') AND     LOWER(CAD.SISTEMA_CAD) = "
                         "LOWER(:SISTEMA_CAD) AND     CAD.COD_CAD = :COD_CAD "),
          {{QStringLiteral("SISTEMA_CAD"), Variant(FConfiguracao->GetSistema())},
           {QStringLiteral("COD_CAD"), Variant(CadastroId)}});
    const qint64 id = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("COD_PAS")).AsLargeInt();
    q.Close();
    return id;
}

// System and table are compared without regard to case, but the key text is compared as it stands.
qint64 TProvedorArquivosDireto::GetPastaRaizId(const QString& NomeTabela, const QString& ChavePrimaria)
{
    TFDQuery& q = *FQryLocalizaPasta;
    Abrir(q,
          QStringLiteral("SELECT     PAS.COD_PAS FROM GR_PASTAS AS PAS INNER JOIN GR_CADASTRO AS CAD ON CAD.COD_CAD = "
                         "PAS.COD_CAD_PAS WHERE     UPPER(PAS.RAIZ_PAS) = UPPER('S') AND     LOWER(CAD.SISTEMA_CAD) = "
                         "LOWER(:SISTEMA_CAD) AND     LOWER(CAD.TABELA_CAD) = LOWER(:TABELA_CAD) AND     CAD.ORIGEM_CAD = "
                         ":ORIGEM_CAD "),
          {{QStringLiteral("SISTEMA_CAD"), Variant(FConfiguracao->GetSistema())},
           {QStringLiteral("TABELA_CAD"), Variant(NomeTabela)},
           {QStringLiteral("ORIGEM_CAD"), Variant(ChavePrimaria)}});
    const qint64 id = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("COD_PAS")).AsLargeInt();
    q.Close();
    return id;
}

// ---------------------------------------------------------------- folders

namespace TProvedorArquivosDireto_ {
// Only direct children come back; deeper levels need CarregarListaSubPastas or another call per
// folder.
const QString kSubPastas = QStringLiteral(
    "SELECT     PAS.* FROM GR_PASTAS AS PAS INNER JOIN GR_RELACIONAMENTO_PASTAS AS REP ON REP.FILHO_PAS_REP = PAS.COD_PAS "
    "WHERE      REP.PAI_PAS_REP = :COD_PAS ");
} // namespace TProvedorArquivosDireto_

void TProvedorArquivosDireto::GetPastas(TDataSet& DataSet, qint64 PastaPaiId)
{
    Abrir(*FQryLocalizaPasta, TProvedorArquivosDireto_::kSubPastas, {{QStringLiteral("COD_PAS"), Variant(PastaPaiId)}});
    // CopiarTudo reads from the open query, so it has to run before Close.
    TKXFileManagerUtils::CopiarTudo(*FQryLocalizaPasta, DataSet);
    FQryLocalizaPasta->Close();
}

void TProvedorArquivosDireto::GetPastas(TListaPastas* Pastas, qint64 PastaPaiId)
{
    if (!Pastas)
        throw EArgumentNilException(QStringLiteral("Pastas não foi inicializada."));
    // Folders from an earlier call are destroyed here, so pointers to them held elsewhere become
    // invalid.
    Pastas->clear();
    TFDQuery& q = *FQryLocalizaPasta;
    Abrir(q, TProvedorArquivosDireto_::kSubPastas, {{QStringLiteral("COD_PAS"), Variant(PastaPaiId)}});
    for (q.First(); !q.Eof(); q.Next()) {
        auto p = std::make_unique<TKXFileManagerPasta>();
        p->LoadFormDataSet(q);
        Pastas->push_back(std::move(p));
    }
    q.Close();
}

// Looks only at direct children of PastaPaiId and ignores case; 0 means no such subfolder.
qint64 TProvedorArquivosDireto::GetSubPastaId(const QString& NomeSubPasta, qint64 PastaPaiId)
{
    if (NomeSubPasta.trimmed().isEmpty())
        throw EArgumentException(QStringLiteral("Nome da SubPasta não pode ser vazio."));
    TFDQuery& q = *FQryLocalizaPasta;
    Abrir(q,
          QStringLiteral("SELECT     PAS.COD_PAS FROM GR_PASTAS AS PAS INNER JOIN GR_RELACIONAMENTO_PASTAS AS REP ON "
                         "REP.FILHO_PAS_REP = PAS.COD_PAS WHERE      REP.PAI_PAS_REP = :COD_PAS AND     LOWER(PAS.DESCR_PAS) "
                         "= LOWER(:DESCR_PAS) "),
          {{QStringLiteral("COD_PAS"), Variant(PastaPaiId)}, {QStringLiteral("DESCR_PAS"), Variant(NomeSubPasta)}});
    const qint64 id = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("COD_PAS")).AsLargeInt();
    q.Close();
    return id;
}

// Appends the given folders and those below them to lista, upper levels first. With 1 above 2 and
// 3, and 2 above 4, starting from {1} adds 1, then 2 and 3, then 4, over three queries. Ids
// already in lista on entry count as reached, so they are not walked.
void TProvedorArquivosDireto::CarregarListaSubPastas(const std::vector<qint64>& arrayPastas, std::vector<qint64>& lista)
{
    // Level by level; a folder already reached is not walked again, so a
    // cycle in the links ends and a folder with two parents is listed once.
    std::set<qint64> vistos(lista.begin(), lista.end());
    std::vector<qint64> nivel;
    for (qint64 id : arrayPastas)
        if (vistos.insert(id).second)
            nivel.push_back(id);
    while (!nivel.empty()) {
        lista.insert(lista.end(), nivel.begin(), nivel.end());
        TFDQuery& q = *FQryAux;
        // One query serves a whole level. Ids of 0 or less may be in nivel, but listaIds leaves
        // them out.
        Abrir(q, QStringLiteral("SELECT A.FILHO_PAS_REP FROM GR_RELACIONAMENTO_PASTAS A WHERE A.PAI_PAS_REP IN (")
                     + TProvedorArquivosDireto_::listaIds(nivel) + QLatin1Char(')'));
        std::vector<qint64> proximo;
        for (q.First(); !q.Eof(); q.Next()) {
            const qint64 filho = q.FieldByName(QStringLiteral("FILHO_PAS_REP")).AsLargeInt();
            if (vistos.insert(filho).second)
                proximo.push_back(filho);
        }
        q.Close();
        nivel = std::move(proximo);
    }
}

// Returns the id of a folder with Pasta's name, reusing one in the same place or creating it. Only
// the name is taken from Pasta; the five rights of a new folder are set to "S".
qint64 TProvedorArquivosDireto::GravarPasta(qint64 CadastroId, const TKXFileManagerPasta& Pasta, qint64 PastaPaiId)
{
    TFDQuery& loc = *FQryLocalizaPasta;
    Abrir(loc, QStringLiteral("SELECT   PAS.COD_PAS FROM GR_PASTAS AS PAS WHERE PAS.COD_CAD_PAS = :COD_CAD   AND PAS.RAIZ_PAS = 'S' "),
          {{QStringLiteral("COD_CAD"), Variant(CadastroId)}});
    // temRaiz decides two things: whether an existing folder is searched for and whether a new
    // folder becomes the root.
    const bool temRaiz = !loc.IsEmpty();
    loc.Close();

    // An unknown parent id is treated like no parent, without an error, and no link is written for
    // it.
    bool paiExiste = false;
    if (PastaPaiId > 0) {
        Abrir(loc, QStringLiteral("SELECT     PAS.COD_PAS FROM GR_PASTAS AS PAS WHERE     PAS.COD_PAS = :COD_PAS"),
              {{QStringLiteral("COD_PAS"), Variant(PastaPaiId)}});
        paiExiste = !loc.IsEmpty();
        loc.Close();
    }

    // A folder of the same name is reused only where it already hangs: under
    // that parent, or among the record's folders without a parent.
    qint64 id = 0;
    if (temRaiz) {
        if (paiExiste)
            Abrir(loc,
                  QStringLiteral("SELECT     PAS.COD_PAS, PAS.DESCR_PAS FROM GR_PASTAS AS PAS INNER JOIN GR_RELACIONAMENTO_PASTAS "
                                 "REP ON REP.FILHO_PAS_REP = PAS.COD_PAS WHERE     PAS.COD_CAD_PAS = :COD_CAD AND     "
                                 "REP.PAI_PAS_REP = :PAI AND     LOWER(PAS.DESCR_PAS) = LOWER(:DESCR_PAS)"),
                  {{QStringLiteral("COD_CAD"), Variant(CadastroId)}, {QStringLiteral("PAI"), Variant(PastaPaiId)},
                   {QStringLiteral("DESCR_PAS"), Variant(Pasta.Descricao)}});
        else
            Abrir(loc,
                  QStringLiteral("SELECT     PAS.COD_PAS, PAS.DESCR_PAS FROM GR_PASTAS AS PAS WHERE     PAS.COD_CAD_PAS = "
                                 ":COD_CAD AND     LOWER(PAS.DESCR_PAS) = LOWER(:DESCR_PAS) AND NOT EXISTS (SELECT 1 FROM "
                                 "GR_RELACIONAMENTO_PASTAS REP WHERE REP.FILHO_PAS_REP = PAS.COD_PAS)"),
                  {{QStringLiteral("COD_CAD"), Variant(CadastroId)}, {QStringLiteral("DESCR_PAS"), Variant(Pasta.Descricao)}});
        if (!loc.IsEmpty())
            id = loc.FieldByName(QStringLiteral("COD_PAS")).AsLargeInt();
        loc.Close();
        // An existing folder is returned as it is, with no row or link written.
        if (id > 0)
            return id;
    }

    TFDQuery& q = *FQryPasta;
    Abrir(q, {}, {{QStringLiteral("COD_PAS"), Variant(qint64(-1))}});
    q.Append();
    q.FieldByName(QStringLiteral("COD_PAS")).setAsLargeInt(0);
    q.FieldByName(QStringLiteral("DESCR_PAS")).setAsString(Pasta.Descricao);
    q.FieldByName(QStringLiteral("COD_CAD_PAS")).setAsLargeInt(CadastroId);
    // The record keeps one root: a new folder is a subfolder, unless the
    // record has no root yet.
    q.FieldByName(QStringLiteral("RAIZ_PAS")).setAsString(temRaiz ? QStringLiteral("N") : QStringLiteral("S"));
    for (const char* c : {"ALTERAR_PAS", "EXCLUIR_PAS", "ABRIR_PAS", "CRIAR_PAS", "UPLOAD_PAS"})
        q.FieldByName(QLatin1String(c)).setAsString(QStringLiteral("S"));
    q.FieldByName(QStringLiteral("LOGIN_INC_PAS")).setAsString(FConfiguracao->GetLoginUsuario());
    q.FieldByName(QStringLiteral("DTA_INC_PAS")).setAsDateTime(QDateTime::currentDateTime());
    q.Post();
    id = q.FieldByName(QStringLiteral("COD_PAS")).AsLargeInt();
    q.Close();

    // The link needs the key read back above, so the folder is posted first.
    if (paiExiste) {
        TFDQuery& r = *FQryRelacionamento;
        Abrir(r, {}, {{QStringLiteral("COD_REP"), Variant(qint64(-1))}});
        r.Append();
        r.FieldByName(QStringLiteral("COD_REP")).setAsLargeInt(0);
        r.FieldByName(QStringLiteral("PAI_PAS_REP")).setAsLargeInt(PastaPaiId);
        r.FieldByName(QStringLiteral("FILHO_PAS_REP")).setAsLargeInt(id);
        r.Post();
        r.Close();
    }
    return id;
}

void TProvedorArquivosDireto::AtualizarPasta(qint64 PastaId, const QString& novaDescricao)
{
    TFDQuery& q = *FQryPasta;
    Abrir(q, {}, {{QStringLiteral("COD_PAS"), Variant(PastaId)}});
    if (q.IsEmpty())
        throw Exception(QStringLiteral("Pasta não encontrada!"));
    // The right is tested on the row just read, before Edit, so a refusal changes nothing.
    if (TProvedorArquivosDireto_::negado(q.FieldByName(QStringLiteral("ALTERAR_PAS"))))
        throw Exception(QStringLiteral("Essa pasta não pode ser alterada!"));
    q.Edit();
    q.FieldByName(QStringLiteral("DESCR_PAS")).setAsString(novaDescricao);
    q.FieldByName(QStringLiteral("LOGIN_ALT_PAS")).setAsString(FConfiguracao->GetLoginUsuario());
    q.FieldByName(QStringLiteral("DTA_ALT_PAS")).setAsDateTime(QDateTime::currentDateTime());
    q.Post();
    q.Close();
}

void TProvedorArquivosDireto::ExcluirPasta(qint64 PastaId)
{
    TFDQuery& q = *FQryPasta;
    Abrir(q, {}, {{QStringLiteral("COD_PAS"), Variant(PastaId)}});
    if (q.IsEmpty())
        throw Exception(QStringLiteral("Pasta não encontrada!"));
    if (TProvedorArquivosDireto_::negado(q.FieldByName(QStringLiteral("EXCLUIR_PAS"))))
        throw Exception(QStringLiteral("Essa pasta não pode ser excluída!"));
    // The row was opened only to check that it exists and may be deleted; the deletions below run
    // on the connection directly.
    q.Close();
    std::vector<qint64> lista;
    // The tree is read before any delete, since the links it follows may vanish along with the
    // folders.
    CarregarListaSubPastas({PastaId}, lista);
    // The folder and everything below go together or not at all (a
    // protected file below stops the whole deletion).
    FConexao->StartTransaction();
    try {
        for (qint64 id : lista)
            if (id > 0)
                FConexao->ExecSQL(QStringLiteral("DELETE FROM GR_PASTAS WHERE COD_PAS = :COD_PAS"), {Variant(id)});
        FConexao->Commit();
    } catch (...) {
        // A failing rollback is swallowed so that the throw below still reports the error that
        // stopped the deletion.
        try {
            FConexao->Rollback();
        } catch (...) {
        }
        throw;
    }
}

// Refills both lists for the folder on top of the history; with an empty history the id used is 0.
void TProvedorArquivosDireto::GetPastasEArquivos(TKXFileManagerNavegacao& Navegacao)
{
    Navegacao.Pastas.clear();
    Navegacao.Arquivos.clear();
    const qint64 atual = Navegacao.Atual();
    GetPastas(&Navegacao.Pastas, atual);
    TFDQuery& q = *FQryLocalizaArquivo;
    // The LEFT JOIN keeps files whose folder has no parent link, such as those in a root;
    // PASTA_PAI_ID is then null.
    Abrir(q,
          QStringLiteral("SELECT     ARQ.*, REL.PAI_PAS_REP AS PASTA_PAI_ID FROM GR_ARQUIVOS AS ARQ LEFT JOIN "
                         "GR_RELACIONAMENTO_PASTAS REL ON REL.FILHO_PAS_REP = ARQ.COD_PAS_ARQ WHERE     ARQ.COD_PAS_ARQ = "
                         ":COD_PAS "),
          {{QStringLiteral("COD_PAS"), Variant(atual)}});
    for (q.First(); !q.Eof(); q.Next()) {
        auto a = std::make_unique<TKXFileManagerArquivo>();
        a->LoadFromDataSet(q);
        Navegacao.Arquivos.push_back(std::move(a));
    }
    q.Close();
}

// ---------------------------------------------------------------- files

bool TProvedorArquivosDireto::ExisteArquivoNaPasta(const TKXFileManagerArquivo& Arquivo, qint64 Exceto)
{
    // Exceto is the id that does not count as a clash: 0 for a new file, the file's own id on an
    // update, so that saving it under its present name passes.
    TFDQuery& q = *FQryLocalizaArquivo;
    Abrir(q,
          QStringLiteral("SELECT     ARQ.COD_ARQ, ARQ.NOME_ARQ FROM GR_ARQUIVOS AS ARQ WHERE     ARQ.COD_PAS_ARQ = :COD_PAS "
                         "AND     LOWER(ARQ.NOME_ARQ) = LOWER(:NOME_ARQ) AND ARQ.COD_ARQ <> :EXCETO "),
          {{QStringLiteral("COD_PAS"), Variant(Arquivo.PastaId)},
           {QStringLiteral("NOME_ARQ"), Variant(Arquivo.Nome)},
           {QStringLiteral("EXCETO"), Variant(Exceto)}});
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}

// Reloads the object from the stored row, so values the database filled in on saving reach the
// caller. A dataset, if given, gets them in its current row, so it must be open and editable.
void TProvedorArquivosDireto::LerArquivo(TKXFileManagerArquivo& Arquivo, TDataSet* DataSet)
{
    TFDQuery& q = *FQryArquivo;
    Abrir(q, {}, {{QStringLiteral("COD_ARQ"), Variant(Arquivo.Id)}});
    Arquivo.LoadFromDataSet(q);
    q.Close();
    if (DataSet) {
        DataSet->Edit();
        Arquivo.SaveToDataSet(*DataSet);
        DataSet->Post();
    }
}

// Both checks come before anything is written. After Post the object takes its stored key, which
// the reload and the synchronisation mark depend on.
void TProvedorArquivosDireto::GravarArquivo(TKXFileManagerArquivo& Arquivo, TDataSet* DataSet)
{
    TKXFileManagerValidaArquivo(FConfiguracao).Validar(Arquivo);
    if (ExisteArquivoNaPasta(Arquivo, 0))
        throw Exception(QStringLiteral("Já existe um arquivo com o nome \"%1\" salvo na mesma pasta.").arg(Arquivo.Nome));
    TFDQuery& q = *FQryArquivo;
    Abrir(q, {}, {{QStringLiteral("COD_ARQ"), Variant(qint64(-1))}});
    q.Append();
    Arquivo.SaveToDataSet(q);
    // Set after SaveToDataSet so that Id decides the key column, whatever that call wrote there.
    q.FieldByName(QStringLiteral("COD_ARQ")).setAsLargeInt(Arquivo.Id);
    q.Post();
    Arquivo.Id = q.FieldByName(QStringLiteral("COD_ARQ")).AsLargeInt();
    q.Close();
    LerArquivo(Arquivo, DataSet);
    AtualizarSincronizacao(Arquivo.Id);
}

// Unlike GravarArquivo, an update leaves the synchronisation mark alone, and the row must already
// exist.
void TProvedorArquivosDireto::AtualizarArquivo(TKXFileManagerArquivo& Arquivo, TDataSet* DataSet)
{
    TKXFileManagerValidaArquivo(FConfiguracao).Validar(Arquivo);
    if (ExisteArquivoNaPasta(Arquivo, Arquivo.Id))
        throw Exception(QStringLiteral("Já existe um arquivo com o nome \"%1\" salvo na mesma pasta.").arg(Arquivo.Nome));
    TFDQuery& q = *FQryArquivo;
    Abrir(q, {}, {{QStringLiteral("COD_ARQ"), Variant(Arquivo.Id)}});
    if (q.IsEmpty())
        throw EArgumentException(QStringLiteral("Registro do arquivo não foi localizado no banco de dados."));
    q.Edit();
    Arquivo.SaveToDataSet(q);
    q.Post();
    q.Close();
    LerArquivo(Arquivo, DataSet);
}

void TProvedorArquivosDireto::ExcluirArquivo(qint64 ArquivoId)
{
    TFDQuery& q = *FQryArquivo;
    Abrir(q, {}, {{QStringLiteral("COD_ARQ"), Variant(ArquivoId)}});
    if (q.IsEmpty())
        throw Exception(QStringLiteral("Registro do arquivo não encontrado para exclusão."));
    if (TProvedorArquivosDireto_::negado(q.FieldByName(QStringLiteral("EXCLUIR_ARQ"))))
        throw Exception(QStringLiteral("Registro não pode ser excluído."));
    q.Delete();
    q.Close();
}

void TProvedorArquivosDireto::GetArquivo(TDataSet& DataSet, qint64 ArquivoId)
{
    Abrir(*FQryArquivo, {}, {{QStringLiteral("COD_ARQ"), Variant(ArquivoId)}});
    TKXFileManagerUtils::CopiarTudo(*FQryArquivo, DataSet);
    FQryArquivo->Close();
}

void TProvedorArquivosDireto::GetArquivo(TKXFileManagerArquivo* Arquivo, qint64 ArquivoId)
{
    if (!Arquivo)
        throw EArgumentNilException(QStringLiteral("Arquivo não foi inicializado."));
    Abrir(*FQryArquivo, {}, {{QStringLiteral("COD_ARQ"), Variant(ArquivoId)}});
    // An unknown id resets the object to its defaults, so data from an earlier load cannot be
    // taken for this file.
    if (FQryArquivo->IsEmpty())
        *Arquivo = TKXFileManagerArquivo();
    else
        Arquivo->LoadFromDataSet(*FQryArquivo);
    FQryArquivo->Close();
}

namespace TProvedorArquivosDireto_ {
QString arquivosDaPasta(qint64 PastaId)
{
    // PastaId is a number and goes into the text itself, so callers pass Abrir no parameters.
    return QStringLiteral("SELECT     ARQ.* FROM GR_ARQUIVOS AS ARQ WHERE     ARQ.COD_PAS_ARQ = ") + QString::number(PastaId)
           + QLatin1Char(' ');
}
} // namespace TProvedorArquivosDireto_

void TProvedorArquivosDireto::GetArquivos(TDataSet& DataSet, qint64 PastaId)
{
    Abrir(*FQryLocalizaArquivo, TProvedorArquivosDireto_::arquivosDaPasta(PastaId));
    TKXFileManagerUtils::CopiarTudo(*FQryLocalizaArquivo, DataSet);
    FQryLocalizaArquivo->Close();
}

void TProvedorArquivosDireto::GetArquivos(TListaArquivos* Arquivos, qint64 PastaId)
{
    if (!Arquivos)
        throw EArgumentNilException(QStringLiteral("Arquivos não foi inicializado."));
    Arquivos->clear();
    TFDQuery& q = *FQryLocalizaArquivo;
    Abrir(q, TProvedorArquivosDireto_::arquivosDaPasta(PastaId));
    for (q.First(); !q.Eof(); q.Next()) {
        auto a = std::make_unique<TKXFileManagerArquivo>();
        a->LoadFromDataSet(q);
        Arquivos->push_back(std::move(a));
    }
    q.Close();
}

qint64 TProvedorArquivosDireto::GetArquivoId(qint64 PastaId, const QString& NomeArquivo)
{
    if (NomeArquivo.trimmed().isEmpty())
        throw EArgumentException(QStringLiteral("Nome do arquivo não pode ser vazio."));
    TFDQuery& q = *FQryLocalizaArquivo;
    // A prefix search without regard to case: "nota" also finds "Nota.pdf", so a name can be given
    // without its extension. When several files match, the first row returned is taken.
    Abrir(q,
          QStringLiteral("SELECT     ARQ.COD_ARQ FROM GR_ARQUIVOS AS ARQ WHERE     ARQ.COD_PAS_ARQ = :COD_PAS AND     "
                         "LOWER(ARQ.NOME_ARQ) LIKE LOWER(:NOME_ARQ) "),
          {{QStringLiteral("COD_PAS"), Variant(PastaId)}, {QStringLiteral("NOME_ARQ"), Variant(NomeArquivo + QLatin1Char('%'))}});
    const qint64 id = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("COD_ARQ")).AsLargeInt();
    q.Close();
    return id;
}

QString TProvedorArquivosDireto::GetArquivoNome(qint64 IdArquivo)
{
    Abrir(*FQryArquivo, {}, {{QStringLiteral("COD_ARQ"), Variant(IdArquivo)}});
    // An unknown id gives an empty text, not an error.
    const QString nome = FQryArquivo->IsEmpty() ? QString() : FQryArquivo->FieldByName(QStringLiteral("NOME_ARQ")).AsString();
    FQryArquivo->Close();
    return nome;
}

// Counts the files of the folder, of its direct subfolders and of every folder of the same record.
// The conditions are joined by OR over one row per file, so a file that meets several is counted
// once.
int TProvedorArquivosDireto::GetTotalArquivos(qint64 PastaId)
{
    TFDQuery& q = *FQryAux;
    // The name :COD_PAS stands in three places, and the one value given fills them all.
    Abrir(q,
          QStringLiteral("SELECT   COALESCE(COUNT(ARQ.COD_ARQ),0) AS TOTAL_ARQ FROM GR_ARQUIVOS ARQ INNER JOIN GR_PASTAS PAS ON "
                         "PAS.COD_PAS = ARQ.COD_PAS_ARQ WHERE (ARQ.COD_PAS_ARQ = :COD_PAS)    OR (ARQ.COD_PAS_ARQ IN (SELECT "
                         "Z.FILHO_PAS_REP                            FROM GR_RELACIONAMENTO_PASTAS Z                            "
                         "WHERE Z.PAI_PAS_REP = :COD_PAS))    OR (PAS.COD_CAD_PAS IN (SELECT Z.COD_CAD_PAS                     "
                         "       FROM GR_PASTAS Z                            WHERE Z.COD_PAS = :COD_PAS))"),
          {{QStringLiteral("COD_PAS"), Variant(PastaId)}});
    const int total = q.IsEmpty() ? 0 : int(q.FieldByName(QStringLiteral("TOTAL_ARQ")).AsLargeInt());
    q.Close();
    return total;
}

// ---------------------------------------------------------------- synchronisation

void TProvedorArquivosDireto::AtualizarSincronizacao(qint64 ArquivoId)
{
    // Keeps a mark per system and year holding the id of the file stored last. This search finds
    // the row's key; the query with fixed SQL then opens that row for writing.
    TFDQuery& q = *FQryLocalizaSincronizacao;
    Abrir(q,
          QStringLiteral("SELECT     COD_SIN, SISTEMA_SIN, EXERCICIO_SIN, ULTIMO_COD_ARQ_SIN FROM GR_SINCRONIZACAO WHERE     "
                         "LOWER(SISTEMA_SIN) = LOWER(:SISTEMA_SIN) AND     EXERCICIO_SIN = :EXERCICIO_SIN"),
          {{QStringLiteral("SISTEMA_SIN"), Variant(FConfiguracao->GetSistema())},
           {QStringLiteral("EXERCICIO_SIN"), Variant(qint64(FConfiguracao->GetExercicio()))}});
    const qint64 cod = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("COD_SIN")).AsLargeInt();
    const bool existe = !q.IsEmpty();
    q.Close();
    TFDQuery& s = *FQrySincronizacao;
    Abrir(s, {}, {{QStringLiteral("COD_SIN"), Variant(existe ? cod : qint64(-1))}});
    // A row found by the search but gone by the second query falls into the branch that appends.
    if (existe && !s.IsEmpty()) {
        s.Edit();
    } else {
        s.Append();
        s.FieldByName(QStringLiteral("COD_SIN")).setAsLargeInt(0);
        s.FieldByName(QStringLiteral("SISTEMA_SIN")).setAsString(FConfiguracao->GetSistema());
        s.FieldByName(QStringLiteral("EXERCICIO_SIN")).setAsInteger(FConfiguracao->GetExercicio());
    }
    s.FieldByName(QStringLiteral("ULTIMO_COD_ARQ_SIN")).setAsLargeInt(ArquivoId);
    s.Post();
    s.Close();
}

// Returns the mark of the given year or, when that year has no row, the highest mark of the system
// in any year. With 120 for 2023 and 150 for 2024, asking for 2025 gives 150.
qint64 TProvedorArquivosDireto::GetUltimoArquivoSincronizacao(int Exercicio)
{
    TFDQuery& q = *FQryLocalizaSincronizacao;
    Abrir(q,
          QStringLiteral("SELECT     COD_SIN, SISTEMA_SIN, EXERCICIO_SIN, ULTIMO_COD_ARQ_SIN FROM GR_SINCRONIZACAO WHERE     "
                         "LOWER(SISTEMA_SIN) = LOWER(:SISTEMA) AND     EXERCICIO_SIN = :EXERCICIO"),
          {{QStringLiteral("SISTEMA"), Variant(FConfiguracao->GetSistema())},
           {QStringLiteral("EXERCICIO"), Variant(qint64(Exercicio))}});
    // A row for the year settles it, even if its mark is 0.
    if (!q.IsEmpty()) {
        const qint64 id = q.FieldByName(QStringLiteral("ULTIMO_COD_ARQ_SIN")).AsLargeInt();
        q.Close();
        return id;
    }
    Abrir(q,
          QStringLiteral("SELECT  max(ULTIMO_COD_ARQ_SIN) ULTIMO_COD_ARQ_SIN FROM GR_SINCRONIZACAO WHERE ULTIMO_COD_ARQ_SIN>0 "
                         "and     LOWER(SISTEMA_SIN) = LOWER(:SISTEMA) "),
          {{QStringLiteral("SISTEMA"), Variant(FConfiguracao->GetSistema())}});
    const TField& f = q.FieldByName(QStringLiteral("ULTIMO_COD_ARQ_SIN"));
    // max() over no rows still returns one row holding null, so IsEmpty alone would not catch that
    // case.
    const qint64 id = q.IsEmpty() || f.IsNull() ? 0 : f.AsLargeInt();
    q.Close();
    return id;
}

// ---------------------------------------------------------------- connection

bool TProvedorArquivosDireto::TestarConexaoBancoAnexos()
{
    // The only value returned is true; a failure in these steps reaches the caller as an
    // exception.
    try {
        // A connection already open would prove nothing, so it is closed first; opening again runs
        // ConexaoBeforeConnect with the present settings.
        FConexao->Close();
        FConexao->Open();
        FConexao->Close();
        // Reached only after the test connection worked, and with FConexao closed again.
        Atualizacao01RelacionamentoPastas(FConfiguracao->GetServidor(), QString::number(FConfiguracao->GetPorta()),
                                          FConfiguracao->GetBaseDados(), QString());
    } catch (...) {
        // Closing may fail as well; its error is dropped so that the first one is rethrown.
        try {
            FConexao->Close();
        } catch (...) {
        }
        throw;
    }
    FConexao->Close();
    return true;
}
