#include "registrations/TdmFornecedor.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/ini/TIniFile.h"
#include "registrations/TdmItens.h"
#include "registrations/GravacaoCadastro.h"

#include <QDate>
#include <QSet>
#include <map>
#include <vector>

namespace TdmFornecedor_ {

const QString kSucesso = QStringLiteral("Alteração Salva Com Sucesso!");
const QString kTabDef = QStringLiteral("Atualizar as Definições de Tabela (TABDEF)");
const QString kImportado = QStringLiteral("Importado os Servidores do banco do VESKO!");
const QString kSemConexaoVesko = QStringLiteral("Não foi possível conectar no banco do VESKO!");
const QString kObservacao = QStringLiteral("Importação para Cadastro Básico - GAVRO - SICOM - 2025");

const QString kSqlPessoas = QStringLiteral(
    "SELECT CODIF, NOME, CODTIP, INSMF, DT_INSERIR, DT_ALTERAR, DTCAD, DTENVIO_TCE, PK_DESFOR, DB FROM DESFOR "
    "WHERE CODIF <> 0");

const QString kSqlRemessa = QStringLiteral(
    "SELECT R.PK_GAVRO_CADBASREMESSA, R.DB, R.MES, R.DTCAD, R.DTALT, R.DTTCE, R.CODIF, R.SEQUENCIA, R.OBS, D.NOME, "
    "CASE WHEN D.CODTIP = '03' AND COALESCE(TRIM(D.ESTRANGEIRO_DOC), '') <> '' THEN D.ESTRANGEIRO_DOC "
    "ELSE D.AUDESP_NUMERO END AS AUDESP_NUMERO "
    "FROM GAVRO_CADBASREMESSA R JOIN DESFOR D ON D.PK_DESFOR = R.FK_DESFOR WHERE R.ANO = :ANO");

// The personnel user's account: settings of the installation, never built in.
struct ContaVesko {
    QString usuario;
    QString senha;
};

ContaVesko contaVesko()
{
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    return {ini.ReadString(QStringLiteral("VESKO"), QStringLiteral("Usuario"), QString()).trimmed(),
            ini.ReadString(QStringLiteral("VESKO"), QStringLiteral("Senha"), QString())};
}

// Only the sequence's own columns go back to its table.
void soColunasDaRemessa(TDataSet& ds)
{
    for (const char* nome : {"NOME", "AUDESP_NUMERO"})
        if (TField* f = ds.FindField(QString::fromLatin1(nome)))
            f->setProviderFlags({});
    for (const auto& f : ds.Fields()) {
        const QString n = f->FieldName().toUpper();
        f->setReadOnly(n != QLatin1String("SEQUENCIA") && n != QLatin1String("OBS"));
    }
}

// One worker as the import writes it.
struct Servidor {
    QString cpf;
    QString nome, endereco, numero, complemento, bairro, cep, cidade, uf, telefone, celular, email, pis;
    QDate admissaoRecente; // null: none read yet
    bool temRecente = false;
    QDate primeiraAdmissao;
};

QString corta(const QString& s, int n) { return s.left(n); }

void defineSeNaoVazio(TDataSet& ds, const char* campo, const QString& valor)
{
    const QString v = valor.trimmed();
    if (!v.isEmpty())
        ds.FieldByName(QString::fromLatin1(campo)).setAsString(v);
}

} // namespace TdmFornecedor_

TdmFornecedor::TdmFornecedor()
{
    using namespace TdmFornecedor_;
    sqlDesFor.setSQL(kSqlPessoas + QStringLiteral(" ORDER BY NOME"));
    sqlDesFor.UpdateOptions().KeyFields = QStringLiteral("PK_DESFOR");
    dspDesFor.setDataSet(&sqlDesFor);
    dspDesFor.AllowCommandText = true;
    dspDesFor.UpdateMode = TUpdateMode::upWhereKeyOnly;
    dspDesFor.OnGetTableName = [] { return QStringLiteral("DESFOR"); };
    cdsDesFor.setProvider(&dspDesFor);
    cdsDesFor.AfterOpen = [](TDataSet& ds) {
        for (const auto& f : ds.Fields())
            f->setReadOnly(f->FieldName().compare(QLatin1String("DTENVIO_TCE"), Qt::CaseInsensitive) != 0);
    };

    sqlGAVRO_cadbas.setSQL(kSqlRemessa + QStringLiteral(" ORDER BY R.SEQUENCIA DESC"));
    sqlGAVRO_cadbas.UpdateOptions().KeyFields = QStringLiteral("PK_GAVRO_CADBASREMESSA");
    dspGAVRO_cadbas.setDataSet(&sqlGAVRO_cadbas);
    dspGAVRO_cadbas.AllowCommandText = true;
    dspGAVRO_cadbas.UpdateMode = TUpdateMode::upWhereKeyOnly;
    dspGAVRO_cadbas.OnGetTableName = [] { return QStringLiteral("GAVRO_CADBASREMESSA"); };
    cds_GAVRO_cadbas.setProvider(&dspGAVRO_cadbas);
    cds_GAVRO_cadbas.AfterOpen = &soColunasDaRemessa;

    registra(sqlDesFor, QStringLiteral("sqlDesFor"));
    registra(sqlGAVRO_cadbas, QStringLiteral("sqlGAVRO_cadbas"));
    registra(cdsDesFor, QStringLiteral("cdsDesFor"));
    registra(cds_GAVRO_cadbas, QStringLiteral("cds_GAVRO_cadbas"));

    if (DM && !DM->CdsCliente.Active())
        DM->CdsCliente.Open();
}

TdmFornecedor::~TdmFornecedor()
{
    try {
        ConexaoVesko.Close();
    } catch (const std::exception&) {
        // Nothing is left to do with a connection that cannot close.
    }
}

int TdmFornecedor::Exercicio()
{
    if (!DM)
        return 0;
    if (!DM->CdsCliente.Active())
        DM->CdsCliente.Open();
    return DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed().toInt();
}

void TdmFornecedor::iniciaForm()
{
    if (cdsDesFor.Active())
        return;
    cdsDesFor.setCommandText(TdmFornecedor_::kSqlPessoas + QStringLiteral(" ORDER BY NOME"));
    cdsDesFor.Open();
}

void TdmFornecedor::pesquisar(const QString& Codigo, const QString& Nome, const QString& Documento)
{
    QString sql = TdmFornecedor_::kSqlPessoas;
    std::vector<std::pair<QString, Variant>> valores;
    if (!Codigo.isEmpty()) {
        sql += QStringLiteral(" AND CODIF = :CODIF");
        valores.emplace_back(QStringLiteral("CODIF"), Variant(Codigo));
    }
    if (!Nome.isEmpty()) {
        sql += QStringLiteral(" AND POSITION(UPPER(CAST(:NOME AS VARCHAR(100))) IN UPPER(NOME)) > 0");
        valores.emplace_back(QStringLiteral("NOME"), Variant(Nome));
    }
    if (!Documento.isEmpty()) {
        sql += QStringLiteral(" AND REPLACE(REPLACE(REPLACE(INSMF, '.', ''), '/', ''), '-', '') "
                              "STARTING WITH CAST(:DOCUMENTO AS VARCHAR(18))");
        valores.emplace_back(QStringLiteral("DOCUMENTO"), Variant(Somente_Numeros(Documento)));
    }
    sql += QStringLiteral(" ORDER BY NOME");
    cdsDesFor.Close();
    cdsDesFor.setCommandText(sql);
    for (const auto& [nome, valor] : valores)
        cdsDesFor.Params().ParamByName(nome).setValue(valor);
    cdsDesFor.Open();
}

bool TdmFornecedor::aplica(TClientDataSet& cds)
{
    using namespace TdmFornecedor_;
    TFDConnection& c = *Conexao();
    QString recusa;
    auto anterior = std::exchange(cds.OnReconcileError, [&recusa](TClientDataSet&, const Exception& erro, TUpdateKind,
                                                                  TReconcileAction& acao) {
        if (recusa.isEmpty())
            recusa = erro.Message();
        acao = TReconcileAction::raSkip;
    });
    struct Restaura {
        TClientDataSet& cds;
        TClientDataSet::TReconcileErrorEvent& anterior;
        ~Restaura() { cds.OnReconcileError = std::move(anterior); }
    } restaura{cds, anterior};
    try {
        if (EmEdicao(cds))
            cds.Post();
        // One refused row keeps every change of the list pending.
        if (!AplicaNumaTransacao(c, {&cds}, Erros)) {
            Mensagem_OK(recusa, mtError);
            return false;
        }
    } catch (const std::exception& e) {
        DesfazTransacao(c);
        Mensagem_OK(TextoDe(e), mtError);
        return false;
    }
    Mostra_Mensagem(kSucesso, mtInformation, {mbOK});
    return true;
}

bool TdmFornecedor::salvar() { return aplica(cdsDesFor); }

bool TdmFornecedor::salvarRemessa() { return aplica(cds_GAVRO_cadbas); }

void TdmFornecedor::VisualizaCadBasico(const QString& Codigo, const QString& Nome, const QString& Documento,
                                       const QString& Mes, int Sequencia)
{
    using namespace TdmFornecedor_;
    try {
        QString sql = kSqlRemessa;
        std::vector<std::pair<QString, Variant>> valores{{QStringLiteral("ANO"), Variant(Exercicio())}};
        const QString mes = Mes.trimmed();
        if (!mes.isEmpty() && mes != QLatin1String("0") && mes != QLatin1String("99")) {
            sql += QStringLiteral(" AND R.MES = :MES");
            valores.emplace_back(QStringLiteral("MES"), Variant(mes.toInt()));
        }
        if (!Codigo.trimmed().isEmpty()) {
            sql += QStringLiteral(" AND R.CODIF = :CODIF");
            valores.emplace_back(QStringLiteral("CODIF"), Variant(Codigo.trimmed()));
        }
        if (!Nome.trimmed().isEmpty()) {
            sql += QStringLiteral(" AND POSITION(UPPER(CAST(:NOME AS VARCHAR(100))) IN UPPER(D.NOME)) > 0");
            valores.emplace_back(QStringLiteral("NOME"), Variant(Nome.trimmed()));
        }
        if (!Documento.trimmed().isEmpty()) {
            sql += QStringLiteral(" AND POSITION(CAST(:DOCUMENTO AS VARCHAR(30)) IN D.AUDESP_NUMERO) > 0");
            valores.emplace_back(QStringLiteral("DOCUMENTO"), Variant(Documento.trimmed()));
        }
        if (Sequencia > 0) {
            sql += QStringLiteral(" AND R.SEQUENCIA = :SEQUENCIA");
            valores.emplace_back(QStringLiteral("SEQUENCIA"), Variant(Sequencia));
        }
        sql += QStringLiteral(" ORDER BY R.SEQUENCIA DESC");
        if (mes == QLatin1String("99"))
            GerarSequencia();
        cds_GAVRO_cadbas.Close();
        cds_GAVRO_cadbas.setCommandText(sql);
        for (const auto& [nome, valor] : valores)
            cds_GAVRO_cadbas.Params().ParamByName(nome).setValue(valor);
        cds_GAVRO_cadbas.Open();
    } catch (const std::exception&) {
        cds_GAVRO_cadbas.Close();
        Mostra_Mensagem(kTabDef, mtInformation, {mbOK});
    }
}

int TdmFornecedor::GerarSequencia()
{
    try {
        return TdmItens::GerarSequencia(*Conexao(), Exercicio(), TdmItens::TRegraPessoas::Fornecedores);
    } catch (const std::exception& e) {
        Mensagem_OK(TextoDe(e), mtError);
        return -1;
    }
}

QString TdmFornecedor::CaminhoBaseVesko(const QString& pasta)
{
    const QString arquivo = QStringLiteral("VESKO.FDB");
    const QString p = pasta.trimmed();
    if (p.isEmpty() || p.endsWith(QLatin1Char('\\')) || p.endsWith(QLatin1Char('/')))
        return p + arquivo;
    // The folder's own style: a Windows server's "C:\RH" or a "/dados/rh".
    const QChar separador = p.contains(QLatin1Char('/')) && !p.contains(QLatin1Char('\\')) ? QLatin1Char('/')
                                                                                           : QLatin1Char('\\');
    return p + separador + arquivo;
}

QString TdmFornecedor::FormataCPF(const QString& cpf)
{
    QString d = Somente_Numeros(cpf);
    if (d.size() > 11 || d.count(QLatin1Char('0')) == d.size())
        return QString();
    d = d.rightJustified(11, QLatin1Char('0'));
    return d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-')
         + d.mid(9, 2);
}

int TdmFornecedor::Importa_Servidores_VESKO()
{
    using namespace TdmFornecedor_;
    // 1. The integration settings: the last counted row of each key.
    std::map<QString, QString> chaves;
    try {
        TFDQuery q(Conexao());
        q.setSQL(QStringLiteral(
            "SELECT I.CAMPO, I.VALOR FROM INTEGRACAO I WHERE I.SISTEMA LIKE '%VESKO%' AND I.VALOR IS NOT NULL "
            "AND I.FK_EMPRESA IN (SELECT E.EMPRESA FROM TABEMPRESA E) AND EXISTS (SELECT 1 FROM INTEGRACAO T "
            "WHERE T.FK_EMPRESA = I.FK_EMPRESA AND T.CAMPO = 'TIPO_CONEXAO' AND T.VALOR <> 'sem_integracao')"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            chaves[q.FieldByName(QStringLiteral("CAMPO")).AsString()] = q.FieldByName(QStringLiteral("VALOR")).AsString();
    } catch (const std::exception&) {
        return 0;
    }
    if (chaves.empty())
        return 0;

    // 2.-3. The personnel database, as the integration user of the settings.
    ConexaoVesko.Close();
    const QString so = chaves[QStringLiteral("SO_Servidor")].trimmed();
    const QString servidor = chaves[QStringLiteral("Servidor")].trimmed();
    const QString porta = chaves[QStringLiteral("PORTACON")].trimmed();
    const QString pasta = chaves[QStringLiteral("Caminho_Base_Dados")].trimmed();
    const ContaVesko conta = contaVesko();
    if (so.isEmpty() || servidor.isEmpty() || porta.isEmpty() || pasta.isEmpty() || conta.usuario.isEmpty()
        || conta.senha.isEmpty())
        return 0;

    std::vector<Servidor> servidores;
    QDate hoje;
    try {
        auto& p = ConexaoVesko.Params();
        p.SetDatabase(servidor + QLatin1Char('/') + porta + QLatin1Char(':') + CaminhoBaseVesko(pasta));
        p.SetUserName(conta.usuario);
        p.SetPassword(conta.senha);
        p.SetValue(QStringLiteral("CharacterSet"), QStringLiteral("WIN1252"));
        ConexaoVesko.Open();
        if (!ConexaoVesko.Connected())
            return 0;

        // 4. One worker per CPF: the latest admission's data, the first one's date.
        hoje = ConexaoVesko.ExecSQLScalar(QStringLiteral("SELECT CURRENT_DATE FROM RDB$DATABASE")).toDate();
        TFDQuery t(&ConexaoVesko);
        t.setSQL(QStringLiteral("SELECT CPF, NOME, ENDERECO, NUMERO, COMPL, BAIRRO, CEP, CIDADE, UF, TELEFONE, "
                                "CELULAR, EMAIL, PIS, DTADMISSAO FROM TRABALHADOR WHERE CPF <> '00000000000' "
                                "ORDER BY CPF, DTADMISSAO"));
        t.Open();
        for (t.First(); !t.Eof(); t.Next()) {
            const QString cpf = t.FieldByName(QStringLiteral("CPF")).AsString();
            if (servidores.empty() || servidores.back().cpf != cpf) {
                servidores.emplace_back();
                servidores.back().cpf = cpf;
            }
            Servidor& s = servidores.back();
            const TField& adm = t.FieldByName(QStringLiteral("DTADMISSAO"));
            const QDate data = adm.IsNull() ? QDate() : adm.AsDate();
            if (data.isValid() && (!s.primeiraAdmissao.isValid() || data < s.primeiraAdmissao))
                s.primeiraAdmissao = data;
            if (s.temRecente && !(data.isValid() && (!s.admissaoRecente.isValid() || data >= s.admissaoRecente)))
                continue;
            s.temRecente = true;
            s.admissaoRecente = data;
            auto texto = [&t](const char* c) { return t.FieldByName(QString::fromLatin1(c)).AsString(); };
            s.nome = texto("NOME");
            s.endereco = texto("ENDERECO");
            s.numero = texto("NUMERO");
            s.complemento = texto("COMPL");
            s.bairro = texto("BAIRRO");
            s.cep = texto("CEP");
            s.cidade = texto("CIDADE");
            s.uf = texto("UF");
            s.telefone = texto("TELEFONE");
            s.celular = texto("CELULAR");
            s.email = texto("EMAIL");
            s.pis = texto("PIS");
        }
        t.Close();
        ConexaoVesko.Close();
    } catch (const std::exception&) {
        ConexaoVesko.Close();
        Mostra_Mensagem(kSemConexaoVesko, mtInformation, {mbOK});
        return 0;
    }
    if (servidores.empty())
        return 0;

    TFDConnection& c = *Conexao();
    int adicionados = 0;
    try {
        // 5.-6. The next codes, and the CPFs of the natural persons not blocked.
        int codigo = int(c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(CODIF), 0) FROM DESFOR")).toInt64());
        QSet<QString> existentes;
        {
            TFDQuery q(&c);
            q.setSQL(QStringLiteral("SELECT INSMF FROM DESFOR WHERE CODTIP = '02' AND "
                                    "COALESCE(NULLIF(TRIM(BLOQ_OPCAO), ''), 'S') = 'S' AND INSMF IS NOT NULL"));
            q.Open();
            for (q.First(); !q.Eof(); q.Next())
                existentes.insert(Somente_Numeros(q.FieldByName(QStringLiteral("INSMF")).AsString()));
        }

        // 7. The new persons, written in one go.
        TFDQuery novos(&c);
        novos.setSQL(QStringLiteral("SELECT * FROM DESFOR WHERE 1 = 0"));
        novos.setCachedUpdates(true);
        novos.UpdateOptions().KeyFields = QStringLiteral("PK_DESFOR");
        novos.Open();
        QString recusa;
        novos.OnReconcileError = [&recusa](TClientDataSet&, const Exception& e, TUpdateKind, TReconcileAction& acao) {
            if (recusa.isEmpty())
                recusa = e.Message();
            acao = TReconcileAction::raSkip;
        };
        const int db = TClientDataSet::clientDb();
        for (const Servidor& s : servidores) {
            const QString cpf = FormataCPF(s.cpf);
            if (cpf.isEmpty() || existentes.contains(Somente_Numeros(cpf)))
                continue;
            existentes.insert(Somente_Numeros(cpf));
            ++codigo;
            ++adicionados;
            novos.Append();
            novos.FieldByName(QStringLiteral("PK_DESFOR")).setAsLargeInt(-adicionados);
            novos.FieldByName(QStringLiteral("DB")).setAsInteger(db);
            novos.FieldByName(QStringLiteral("CODIF")).setAsInteger(codigo);
            novos.FieldByName(QStringLiteral("CODTIP")).setAsString(QStringLiteral("02"));
            novos.FieldByName(QStringLiteral("INSMF")).setAsString(cpf);
            novos.FieldByName(QStringLiteral("DTCAD")).setAsDate(s.primeiraAdmissao.isValid() ? s.primeiraAdmissao : hoje);
            novos.FieldByName(QStringLiteral("DTENVIO_TCE")).setAsDate(hoje);
            novos.FieldByName(QStringLiteral("NOME")).setAsString(corta(s.nome, 50));
            novos.FieldByName(QStringLiteral("NOM_FANT")).setAsString(corta(s.nome, 50));
            novos.FieldByName(QStringLiteral("NOMEFOR")).setAsString(corta(s.nome, 255));
            novos.FieldByName(QStringLiteral("NOMFOR_FANT")).setAsString(corta(s.nome, 255));
            novos.FieldByName(QStringLiteral("ENDER")).setAsString(corta(s.endereco, 80));
            novos.FieldByName(QStringLiteral("NUMERO")).setAsString(s.numero.trimmed());
            novos.FieldByName(QStringLiteral("COMPL")).setAsString(corta(s.complemento, 20));
            novos.FieldByName(QStringLiteral("BAIRRO")).setAsString(corta(s.bairro, 60));
            novos.FieldByName(QStringLiteral("CEP")).setAsString(s.cep);
            novos.FieldByName(QStringLiteral("CEPCI")).setAsString(corta(s.cidade, 30));
            novos.FieldByName(QStringLiteral("UF")).setAsString(s.uf.trimmed());
            novos.FieldByName(QStringLiteral("OBSER")).setAsString(kObservacao);
            defineSeNaoVazio(novos, "PISPASEP", s.pis);
            defineSeNaoVazio(novos, "TELEF", s.telefone);
            defineSeNaoVazio(novos, "CELULAR", s.celular);
            defineSeNaoVazio(novos, "EMAIL", s.email);
            novos.Post();
        }
        if (adicionados == 0)
            return 0;

        // 8. Every worker or none: a refused row leaves the persons as they were.
        if (!c.InTransaction())
            c.StartTransaction();
        if (novos.ApplyUpdates(-1) > 0) {
            c.Rollback();
            Mostra_Mensagem(kSemConexaoVesko + Quebra_Linha() + recusa, mtInformation, {mbOK});
            return 0;
        }
        c.Commit();
        novos.CommitUpdates();
    } catch (const std::exception& e) {
        DesfazTransacao(c);
        Mostra_Mensagem(kSemConexaoVesko + Quebra_Linha() + TextoDe(e), mtInformation, {mbOK});
        return 0;
    }
    Mostra_Mensagem(kImportado, mtInformation, {mbOK});
    return adicionados;
}
