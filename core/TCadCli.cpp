#include "core/TCadCli.h"

#include "core/FuncoesBD.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QSet>
#include <utility>

namespace TCadCli_ {

// Databases above this structure version hold several client bases.
constexpr int kUltimaVersaoMonoBase = 15343;

// Columns the module reads, added when an older database lacks them; checked
// in this order.
struct ColunaExigida {
    const char* tabela;
    const char* coluna;
    const char* comando;
};
const ColunaExigida kColunasExigidas[] = {
    {"CADCLI", "EST", "ALTER TABLE CADCLI ADD EST VARCHAR(2)"},
    {"CADCLI", "MEXER", "ALTER TABLE CADCLI ADD MEXER VARCHAR(4)"},
    {"CADCLI", "CGC", "ALTER TABLE CADCLI ADD CGC VARCHAR(18)"},
    {"CADCLI", "CLNT1", "ALTER TABLE CADCLI ADD CLNT1 VARCHAR(80)"},
    {"CADCLI", "CONTROLE_RESERVA", "ALTER TABLE CADCLI ADD CONTROLE_RESERVA VARCHAR(1)"},
    {"CADCLI", "CID", "ALTER TABLE CADCLI ADD CID VARCHAR(30)"},
    {"CADCLI", "SEMXML", "ALTER TABLE CADCLI ADD SEMXML VARCHAR(1)"},
    {"CADCLI", "CICLO_PPA", "ALTER TABLE CADCLI ADD CICLO_PPA INTEGER"},
    {"CADCLI", "PCASP", "ALTER TABLE CADCLI ADD PCASP VARCHAR(1)"},
    {"CADCLI", "CIDADE_IBGE", "ALTER TABLE CADCLI ADD CIDADE_IBGE VARCHAR(7)"},
    {"CADCLI", "CARREGA_XML", "ALTER TABLE CADCLI ADD CARREGA_XML VARCHAR(1)"},
    {"CADCLI", "EMPRESA", "ALTER TABLE CADCLI ADD EMPRESA INTEGER"},
    {"TABEMPRESA", "TIPO", "ALTER TABLE TABEMPRESA ADD TIPO INTEGER"},
};

// Type codes of the engine's catalogue (RDB$FIELDS.RDB$FIELD_TYPE).
enum TipoCatalogo {
    tcSmallint = 7,
    tcInteger = 8,
    tcFloat = 10,
    tcDate = 12,
    tcTime = 13,
    tcBigint = 16,
    tcDouble = 27,
    tcTimestamp = 35,
};

bool sim(const TField& f) { return f.AsString() == QLatin1String("S"); }

QString identificador(const QString& nome)
{
    QString n = nome;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

} // namespace TCadCli_

TCadCli::TCadCli(TFDConnection* Conexao, int db)
    : FConexao(Conexao), FDB(db), FQuery(std::make_unique<TFDQuery>(Conexao)),
      FCdsConfig_KWIM(std::make_unique<TFDQuery>(Conexao)), FCdsConfig_KWIM_Empresa(std::make_unique<TFDQuery>(Conexao))
{
    FCdsConfig_KWIM->setCachedUpdates(true);
    FCdsConfig_KWIM_Empresa->setCachedUpdates(true);
    refreshConnection(db);
}

TCadCli::~TCadCli()
{
    FQuery->Close();
    FCdsConfig_KWIM->Close();
    FCdsConfig_KWIM_Empresa->Close();
}

bool TCadCli::conectado() const { return FConexao && FConexao->Connected(); }

void TCadCli::refreshConnection(int db)
{
    if (db != FDB)
        FAtualizado = false;
    FDB = db;
    // A database without its script number may have been given one since.
    FVersaoLida = false;
    if (db < 0)
        vNROSCRIPT = -1;
    else if (!conectado())
        FConexao->Open();
    if (conectado()) {
        setContextoDB(*FConexao);
        VerificaEstrutura();
    }
}

void TCadCli::setContextoDB(TFDConnection& Conexao)
{
    if (!Conexao.Connected())
        return;
    try {
        Conexao.ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', :VALOR)"),
                        {Variant(QString::number(FDB).trimmed())});
    } catch (const std::exception&) {
        // Older databases have no such procedure; they keep no session context.
    }
}

QString TCadCli::FiltraDB(const QString& alias, const QString& tpfiltro) const { return Filtro_DB(DB(), alias, tpfiltro); }

bool TCadCli::EstruturaDB() const
{
    if (!conectado() || vNROSCRIPT >= 0 || FVersaoLida)
        return FEstruturaDB;
    FEstruturaDB = false;
    const Variant v = FConexao->ExecSQLScalar(QStringLiteral("SELECT NROSCRIPT FROM VERSAO"));
    // A database without its script number is read once too: every
    // statement of a run asks for the base.
    FVersaoLida = true;
    if (!v.isNull()) {
        vNROSCRIPT = int(v.toInt64());
        FEstruturaDB = vNROSCRIPT > TCadCli_::kUltimaVersaoMonoBase;
    }
    return FEstruturaDB;
}

int TCadCli::DB() const { return EstruturaDB() ? FDB : -1; }

void TCadCli::VerificaEstrutura()
{
    if (!conectado() || FAtualizado)
        return;
    FECHA_CDS_PARAMETRO();
    verificaColunas();
    leCliente();
}

void TCadCli::verificaColunas()
{
    try {
        FQuery->setSQL(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) AS TBL, TRIM(RDB$FIELD_NAME) AS CLMN "
                                      "FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME IN ('CADCLI', 'TABEMPRESA')"));
        FQuery->Open();
        QSet<QString> existentes;
        for (FQuery->First(); !FQuery->Eof(); FQuery->Next())
            existentes.insert(FQuery->FieldByName(QStringLiteral("TBL")).AsString() + QLatin1Char('.')
                              + FQuery->FieldByName(QStringLiteral("CLMN")).AsString());
        FQuery->Close();
        for (const TCadCli_::ColunaExigida& c : TCadCli_::kColunasExigidas)
            if (!existentes.contains(QLatin1String(c.tabela) + QLatin1Char('.') + QLatin1String(c.coluna)))
                FConexao->ExecSQL(QLatin1String(c.comando));
    } catch (const std::exception&) {
        // A database the user may not alter still works with what it has.
        FQuery->Close();
    }
}

void TCadCli::leCliente()
{
    FQuery->setSQL(QStringLiteral("SELECT CC.EST, CC.MEXER, CC.CGC, CC.SEMXML, CC.CLNT1, CC.CICLO_PPA, "
                                  "CC.CONTROLE_RESERVA, CC.CID, CC.ENDERE, CC.PCASP, CC.CIDADE_IBGE, "
                                  "CC.CARREGA_XML, CC.EMPRESA, CC.ORDCRE FROM CADCLI CC")
                   + FiltraDB(QStringLiteral("CC"), QStringLiteral("WHERE")));
    FQuery->Open();
    FAtualizado = true;
    TFDQuery& q = *FQuery;
    m_exercicio = q.FieldByName(QStringLiteral("MEXER")).AsString();
    m_estado = q.FieldByName(QStringLiteral("EST")).AsString();
    m_cnpj = q.FieldByName(QStringLiteral("CGC")).AsString();
    m_semXml = TCadCli_::sim(q.FieldByName(QStringLiteral("SEMXML")));
    m_carregaXml = TCadCli_::sim(q.FieldByName(QStringLiteral("CARREGA_XML")));
    m_clnt1 = q.FieldByName(QStringLiteral("CLNT1")).AsString();
    m_cicloPpa = q.FieldByName(QStringLiteral("CICLO_PPA")).AsInteger();
    m_controleReserva = TCadCli_::sim(q.FieldByName(QStringLiteral("CONTROLE_RESERVA")));
    m_cidade = q.FieldByName(QStringLiteral("CID")).AsString();
    m_endereco = q.FieldByName(QStringLiteral("ENDERE")).AsString();
    m_pcasp = TCadCli_::sim(q.FieldByName(QStringLiteral("PCASP")));
    m_cidadeIbge = q.FieldByName(QStringLiteral("CIDADE_IBGE")).AsString();
    m_geraOrdemCredito = TCadCli_::sim(q.FieldByName(QStringLiteral("ORDCRE")));
    q.Close();
}

// ---------------------------------------------------------------- parameters

void TCadCli::carregaParametros()
{
    const QString filtro = FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE"));
    m_usaParametroEmpresa = true;
    try {
        FCdsConfig_KWIM->setSQL(QStringLiteral("SELECT A.PK_CONFIG_KWIM, A.MODULO, A.PARAMETRO, A.VALOR FROM CONFIG_KWIM A ")
                                + filtro);
        FCdsConfig_KWIM->Open();
    } catch (const Exception&) {
        // An older table without the key column: no per-entity values.
        m_usaParametroEmpresa = false;
        FCdsConfig_KWIM->setSQL(QStringLiteral("SELECT A.MODULO, A.PARAMETRO, A.VALOR FROM CONFIG_KWIM A ") + filtro);
        FCdsConfig_KWIM->Open();
    }
    FCdsConfig_KWIM->setIndexFieldNames(QStringLiteral("MODULO;PARAMETRO"));
    if (!m_usaParametroEmpresa)
        return;
    try {
        FCdsConfig_KWIM_Empresa->setSQL(
            QStringLiteral("SELECT A.PK_CONFIG_KWIM_EMPRESA, A.FK_CONFIG_KWIM, A.EMPRESA, A.VALOR "
                           "FROM CONFIG_KWIM_EMPRESA A INNER JOIN CONFIG_KWIM B ON B.PK_CONFIG_KWIM = A.FK_CONFIG_KWIM "
                           "WHERE (COALESCE(B.PARAMETROPOR, '') = 'E') ")
            + FiltraDB(QStringLiteral("A"), QStringLiteral("AND")));
        FCdsConfig_KWIM_Empresa->Open();
        FCdsConfig_KWIM_Empresa->setIndexFieldNames(QStringLiteral("FK_CONFIG_KWIM;EMPRESA"));
    } catch (const Exception&) {
        FCdsConfig_KWIM_Empresa->Close();
        m_usaParametroEmpresa = false;
    }
}

QString TCadCli::RETORNA_PARAMETRO(const QString& modulo, const QString& parametro)
{
    if (!conectado())
        return QString();
    if (!FCdsConfig_KWIM->Active())
        carregaParametros();
    if (!FCdsConfig_KWIM->FindKey({Variant(modulo), Variant(parametro)}))
        return QString();
    QString valor = FCdsConfig_KWIM->FieldByName(QStringLiteral("VALOR")).AsString().trimmed();
    const QString empresa = DM ? DM->getKWIM_Empresa().trimmed() : QString();
    if (m_usaParametroEmpresa && FCdsConfig_KWIM_Empresa->Active() && !empresa.isEmpty()) {
        bool ok = false;
        const int codigo = empresa.toInt(&ok);
        if (ok
            && FCdsConfig_KWIM_Empresa->FindKey(
                {FCdsConfig_KWIM->FieldByName(QStringLiteral("PK_CONFIG_KWIM")).Value(), Variant(codigo)}))
            valor = FCdsConfig_KWIM_Empresa->FieldByName(QStringLiteral("VALOR")).AsString().trimmed();
    }
    return valor;
}

void TCadCli::FECHA_CDS_PARAMETRO()
{
    FCdsConfig_KWIM->Close();
    FCdsConfig_KWIM_Empresa->Close();
}

// ---------------------------------------------------------------- columns of the client row

QString TCadCli::primeiroValor(const QString& sql, const std::vector<Variant>& params)
{
    if (!conectado())
        return QString();
    return FConexao->ExecSQLScalar(sql, params).toString();
}

QString TCadCli::colunaCadCli(const QString& campo, int* tipo)
{
    FQuery->setSQL(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) AS NOME, F.RDB$FIELD_TYPE AS TIPO, "
                                  "F.RDB$FIELD_SCALE AS ESCALA FROM RDB$RELATION_FIELDS RF "
                                  "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                  "WHERE RF.RDB$RELATION_NAME = 'CADCLI' AND RF.RDB$FIELD_NAME = :CAMPO"));
    FQuery->ParamByName(QStringLiteral("CAMPO")).setAsString(campo.trimmed().toUpper());
    FQuery->Open();
    const QString nome = FQuery->FieldByName(QStringLiteral("NOME")).AsString();
    if (tipo) {
        *tipo = FQuery->FieldByName(QStringLiteral("TIPO")).AsInteger();
        // Exact numbers with decimals keep their type code with a negative scale.
        if (FQuery->FieldByName(QStringLiteral("ESCALA")).AsInteger() < 0)
            *tipo = -*tipo;
    }
    FQuery->Close();
    return nome;
}

void TCadCli::campoNaoEncontrado(const QString& campo) const
{
    throw Exception(QStringLiteral("Campo: ") + campo + QStringLiteral(" não encontrado na tabela cadcli.\r\n")
                    + QStringLiteral("Por favor atualizar o sistema ou entra em contato com o nosso suporte"));
}

QString TCadCli::GetCampo(const QString& campo)
{
    if (!conectado())
        return QString();
    const QString coluna = colunaCadCli(campo, nullptr);
    if (coluna.isEmpty())
        campoNaoEncontrado(campo);
    return primeiroValor(QStringLiteral("select ") + TCadCli_::identificador(coluna) + QStringLiteral(" from cadcli")
                         + FiltraDB(QString(), QStringLiteral("WHERE")));
}

void TCadCli::SetCampo(const QString& campo, const QString& valor)
{
    int tipo = 0;
    const QString coluna = colunaCadCli(campo, &tipo);
    if (coluna.isEmpty())
        campoNaoEncontrado(campo);
    // The text is read in the suite's regional form (dd/mm/yyyy, decimal
    // comma) for the column's type, so the engine never guesses its order.
    Variant v;
    if (!valor.isEmpty()) {
        const Variant texto(valor);
        switch (tipo) {
        case TCadCli_::tcDate: v = Variant(texto.toDate()); break;
        case TCadCli_::tcTime: v = Variant(texto.toTime()); break;
        case TCadCli_::tcTimestamp: v = Variant(texto.toDateTime()); break;
        case TCadCli_::tcSmallint:
        case TCadCli_::tcInteger:
        case TCadCli_::tcBigint: v = Variant(texto.toInt64()); break;
        case TCadCli_::tcFloat:
        case TCadCli_::tcDouble: v = Variant(texto.toDouble()); break;
        case -TCadCli_::tcSmallint:
        case -TCadCli_::tcInteger:
        case -TCadCli_::tcBigint: v = Variant(texto.toDecimal()); break;
        default: v = texto; break;
        }
    }
    FConexao->ExecSQL(QStringLiteral("UPDATE CADCLI SET ") + TCadCli_::identificador(coluna) + QStringLiteral(" = :VALOR")
                          + FiltraDB(QString(), QStringLiteral("WHERE")),
                      {v});
}

QString TCadCli::Empresa()
{
    return primeiroValor(QStringLiteral("select empresa from cadcli ")
                         + FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")));
}

QString TCadCli::EmpresaTipo()
{
    // Both sides restricted, so that another base's client row never picks the entity.
    return primeiroValor(QStringLiteral("SELECT B.TIPO FROM CADCLI A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA")
                         + FiltraDB(QStringLiteral("B"), QStringLiteral("AND"))
                         + FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE")));
}

QString TCadCli::CHAVE()
{
    return primeiroValor(QStringLiteral("select CHAVE from cadcli ")
                         + FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")));
}

bool TCadCli::Implantado()
{
    return primeiroValor(QStringLiteral("select coalesce(NULLIF(orcamento,''), 'IMPLANTADO') as orcamento from cadcli ")
                         + FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")))
           == QLatin1String("IMPLANTADO");
}

QString TCadCli::leiInicial(const QString& coluna, const QString& tipo)
{
    return primeiroValor(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM AUTORCAM WHERE TIPOLEI = :TIPO")
                             + FiltraDB(QString(), QStringLiteral("AND")),
                         {Variant(tipo)});
}

QString TCadCli::PKLeiPPAInicial() { return leiInicial(QStringLiteral("PK_AUTORCAM"), QStringLiteral("PPA")); }
QString TCadCli::PKLeiLDOInicial() { return leiInicial(QStringLiteral("PK_AUTORCAM"), QStringLiteral("LDO")); }
QString TCadCli::LeiPPAInicial() { return leiInicial(QStringLiteral("LEI"), QStringLiteral("PPA")); }
QString TCadCli::LeiLDOInicial() { return leiInicial(QStringLiteral("LEI"), QStringLiteral("LDO")); }
QString TCadCli::LeiLOAInicial() { return leiInicial(QStringLiteral("LEI"), QStringLiteral("LDO")); }

// ---------------------------------------------------------------- lock dates

QString TCadCli::leTrava(const QString& coluna, QString& guardado)
{
    if (!guardado.trimmed().isEmpty() || !conectado())
        return guardado;
    guardado = primeiroValor(QStringLiteral("select ") + coluna + QStringLiteral(" FROM CADCLI ")
                             + FiltraDB(QString(), QStringLiteral("WHERE")));
    return guardado;
}

QString TCadCli::TRAVA() { return leTrava(QStringLiteral("TRAVA"), m_trava); }
QString TCadCli::TRAVADIARIO() { return leTrava(QStringLiteral("TRAVADIARIO"), m_travaDiario); }

void TCadCli::setTRAVA(const QString& valor)
{
    if (!conectado())
        return;
    SetCampo(QStringLiteral("TRAVA"), valor);
    // The next read gives what the database now holds.
    m_trava.clear();
}

void TCadCli::setTRAVADIARIO(const QString& valor)
{
    if (!conectado())
        return;
    SetCampo(QStringLiteral("TRAVADIARIO"), valor);
    m_travaDiario.clear();
}
