#include "generators/common/modulo/TModuloGerador.h"

#include "core/Configuracao.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "generators/common/motor/TLeituraConsistente.h"
#include "platform/base/Exception.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/ini/TIniFile.h"
#include "platform/text/Regional.h"

#include <algorithm>
#include <ibase.h>
#include <iterator>
#include <utility>

namespace TModuloGerador_ {

// "occurs in the text", as the month lists are written; an empty month
// occurs nowhere.
bool ocorre(const QString& parte, const char* texto)
{
    return !parte.isEmpty() && QString::fromLatin1(texto).contains(parte);
}

// Whether a comma-joined list of the court's tables holds `codigo`.
bool lista_tem(const QString& lista, const QString& codigo, bool noTexto)
{
    if (noTexto)
        return lista.contains(codigo);
    for (const QStringView item : QStringView(lista).split(u','))
        if (item.trimmed() == codigo)
            return true;
    return false;
}

int baseDoCliente()
{
    return DM && DM->CadCli ? DM->CadCli->DB() : -1;
}

// A statement as a log row names it: on one line, cut short.
QString instrucao(const QString& sql)
{
    constexpr qsizetype kMaximo = 150;
    const QString t = sql.simplified();
    return t.size() > kMaximo ? t.left(kMaximo - 3) + QStringLiteral("...") : t;
}

// What the engine's codes of a failure mean to the user; empty for any other.
QString motivo(const EFDDBEngineException& e)
{
    // The user may not do it (a change of the table's structure, say).
    if (e.hasGdsCode(isc_no_priv))
        return QStringLiteral("o usuário não tem permissão para esta operação no banco de dados");
    switch (e.kind()) {
    case EFDDBEngineException::ekRecordLocked: return QStringLiteral("registro em uso por outro usuário ou processo");
    case EFDDBEngineException::ekUKViolated: return QStringLiteral("já existe um registro com a mesma chave");
    case EFDDBEngineException::ekFKViolated:
        return QStringLiteral("o registro depende de outro que não existe, ou outros dependem dele");
    case EFDDBEngineException::ekCheckViolated:
        return QStringLiteral("valor recusado por uma regra da tabela (campo obrigatório, domínio ou verificação)");
    case EFDDBEngineException::ekObjNotExists:
        return QStringLiteral("tabela, coluna ou outro objeto que não existe no banco de dados (Atualizar as "
                              "Definições de Tabela - TABDEF)");
    case EFDDBEngineException::ekUserPwdInvalid: return QStringLiteral("usuário ou senha não aceitos pelo banco de dados");
    case EFDDBEngineException::ekServerGone: return QStringLiteral("a conexão com o banco de dados foi perdida");
    case EFDDBEngineException::ekCannotOpenDatabase: return QStringLiteral("não foi possível abrir o banco de dados");
    case EFDDBEngineException::ekCmdAborted: return QStringLiteral("a operação foi cancelada");
    case EFDDBEngineException::ekOther: break;
    }
    return QString();
}

} // namespace TModuloGerador_

TModuloGerador::TModuloGerador(const TPerfilAno& perfil) : TMotorGerador(perfil)
{
    registra_aux(aux1, QStringLiteral("CdsAux1"));
    registra_aux(aux2, QStringLiteral("CdsAux2"));
    registra_aux(aux3, QStringLiteral("CdsAux3"));
    registra_aux(aux4, QStringLiteral("CdsAux4"));
    registra_aux(aux5, QStringLiteral("CdsAux5"));
    registra_aux(aux6, QStringLiteral("CdsAux6"));
    registra_aux(aux7, QStringLiteral("cdsAux7"));
    registra_aux(aux8, QStringLiteral("CdsAux8"));
    registra_aux(controleEdital, QStringLiteral("QControleEdital"));
    QControleEdital.AfterOpen = [this](TDataSet&) { Indexar_Controle(); };
    QControleEdital.AfterClose = [this](TDataSet&) { m_chavesControle = {}; };
    registra_aux(anexos, QStringLiteral("QAnexos"));
    // This class's list: a year's further datasets are the year's to add.
    for (TClientDataSet* c : TModuloGerador::Datasets_Filtraveis())
        Limpar_Ao_Fechar(*c);
    ModoDesenvolvedor = perfil.modoDesenvolvedor && Modo_Desenvolvedor_Configurado();
}

TModuloGerador::~TModuloGerador()
{
    // The list outlives the keys it would drop on closing.
    QControleEdital.AfterOpen = nullptr;
    QControleEdital.AfterClose = nullptr;
}

std::vector<TClientDataSet*> TModuloGerador::Datasets_Filtraveis()
{
    return {&CdsAux, &CdsAux1, &CdsAux2, &CdsAux3, &CdsAux4, &CdsAux5, &CdsAux6, &cdsAux7, &CdsAux8, &QAnexos};
}

void TModuloGerador::Limpar_Ao_Fechar(TClientDataSet& cds)
{
    cds.AfterClose = [](TDataSet& ds) {
        ds.setFiltered(false);
        ds.setIndexFieldNames(QString());
        ds.setFilter(QString());
    };
}

// ---- calendar and text

int TModuloGerador::Ultimo_Dia_Mes(const QString& data)
{
    const QString d = data.size() == 5 || data.size() == 7 ? QStringLiteral("01/") + data : data;
    const QString mes = d.mid(3, 2);
    if (TModuloGerador_::ocorre(mes, "04,06,09,11"))
        return 30;
    if (mes == QLatin1String("02"))
        return Ano_Bissexto(d.size() == 8 ? d.mid(6, 2) : d.mid(8, 2)) ? 29 : 28;
    return 31;
}

bool TModuloGerador::Ano_Bissexto(const QString& ano)
{
    int valor = Regional::StrToInt(ano);
    if (valor < 100 && ano.trimmed().size() < 3)
        valor += valor < 20 ? 2000 : 1900;
    return valor % 4 == 0;
}

QString TModuloGerador::Zeros_Esquerda(int valor, int largura)
{
    return QString::number(valor).rightJustified(largura, QLatin1Char('0')).right(largura);
}

QString TModuloGerador::Dias_Mes_Texto(const QString& mes) const
{
    const QString m = mes.trimmed();
    if (TModuloGerador_::ocorre(m, "01, 03, 05, 07, 08, 10, 12"))
        return QStringLiteral("31");
    if (TModuloGerador_::ocorre(m, "04, 06, 09, 11"))
        return QStringLiteral("30");
    if (m == QLatin1String("02"))
        return Ano_Bissexto(AnoAtu) ? QStringLiteral("29") : QStringLiteral("28");
    return QString();
}

QString TModuloGerador::Escolher_Texto(bool escolha, const QString& seVerdade, const QString& seFalso)
{
    return escolha ? seVerdade : seFalso;
}

Decimal TModuloGerador::Valor_Absoluto(const Decimal& valor)
{
    return valor.sign() < 0 ? valor.abs() : valor;
}

// ---- the court's tables of the year

QString TModuloGerador::PegaTipoOrgao(int tipo, const TTipoOrgaoAno& tabela)
{
    for (const auto& [t, codigo] : tabela.codigos)
        if (t == tipo)
            return codigo;
    return tabela.outro;
}

QString TModuloGerador::PegaTipoOrgao(int tipo)
{
    const TTipoOrgaoAno& tabela = perfil().tipoOrgao;
    const QString codigo = PegaTipoOrgao(tipo, tabela);
    const bool mapeado = std::any_of(tabela.codigos.begin(), tabela.codigos.end(),
                                     [tipo](const auto& c) { return c.first == tipo; });
    if (!mapeado && !tabela.legendaOutro.isEmpty()) {
        // The entity the caller has open; none outside the lookup.
        QString nome;
        if (CdsAux.Active() && !CdsAux.IsEmpty())
            if (TField* f = CdsAux.FindField(QStringLiteral("NOME")))
                nome = f->AsString();
        Gravar_Log({tabela.legendaOutro, tabela.descricaoOutro, tabela.resolverOutro + nome, false});
    }
    return codigo;
}

QString TModuloGerador::Validar_CO_Fonte(const QString& fonte, const QString& co, const TCOFonteAno& tabela)
{
    const QString digitosFonte = Somente_Numeros(fonte);
    if (digitosFonte.isEmpty())
        return co;
    bool numero = false;
    qint64 valor = Somente_Numeros(co).toLongLong(&numero);
    if (!numero)
        valor = 0;
    const QString codigo = QStringLiteral("%1").arg(valor, 4, 10, QLatin1Char('0'));
    const QString seis = digitosFonte.mid(1, 6);
    for (const TRegraCOFonte& r : tabela.regras)
        if (TModuloGerador_::lista_tem(r.fontes, seis, tabela.contemNoTexto)
            && TModuloGerador_::lista_tem(r.cos, codigo, tabela.contemNoTexto))
            return codigo;
    for (const auto& [chave, padrao] : tabela.semRegra)
        if (chave == seis)
            return padrao;
    return QStringLiteral("0000");
}

QString TModuloGerador::Validar_CO_Fonte(const QString& fonte, const QString& co) const
{
    return Validar_CO_Fonte(fonte, co, perfil().coFonte);
}

// ---- the client base's SQL

void TModuloGerador::Executar_SQL(const QString& sql, const TValores& valores)
{
    if (!DM)
        return;
    try {
        if (!DM->Conexao.Connected())
            DM->Conexao.Open();
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(sql);
        for (const auto& [nome, valor] : valores)
            q.ParamByName(nome).setValue(valor);
        Vincular_Base(q);
        q.ExecSQL();
        // A repair the run's later queries must see, without losing their view.
        if (m_leitura)
            m_leitura->Gravar();
    } catch (const std::exception& e) {
        Avisar_Falha_Gravacao(QStringLiteral("executar a instrução \"") + TModuloGerador_::instrucao(sql)
                                  + QLatin1Char('"'),
                              e);
    }
}

QString TModuloGerador::Motivo_Falha(const std::exception& e)
{
    const auto* x = dynamic_cast<const Exception*>(&e);
    // The engine's status items, one a line, on one line.
    QStringList partes;
    for (const QString& l : (x ? x->Message() : QString::fromUtf8(e.what())).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            partes << l.trimmed();
    const QString texto = QStringLiteral("Mensagem do banco de dados: ") + partes.join(QStringLiteral("; "));
    const auto* banco = dynamic_cast<const EFDDBEngineException*>(&e);
    const QString motivo = banco ? TModuloGerador_::motivo(*banco) : QString();
    return motivo.isEmpty() ? texto : QStringLiteral("Motivo: ") + motivo + QStringLiteral(". ") + texto;
}

void TModuloGerador::Avisar_Falha_Gravacao(const QString& oque, const std::exception& e)
{
    const TLinhaLog linha{QStringLiteral("GRAVAÇÃO NO BANCO DE DADOS"),
                          QStringLiteral("Não foi possível ") + oque + QStringLiteral(". ") + Motivo_Falha(e),
                          QStringLiteral("A geração prosseguiu sem esta gravação. Corrija a causa informada e gere "
                                         "novamente."),
                          true};
    if (m_preparando)
        m_avisosPreparacao.push_back(linha);
    else
        Gravar_Log(linha);
}

QString TModuloGerador::SQL_Da_Base(const QString& alias)
{
    if (!DM || !DM->CadCli || DM->CadCli->DB() < 0)
        return QString();
    return QStringLiteral(" AND ") + alias + QStringLiteral(".DB = :DB ");
}

QString TModuloGerador::SQL_Da_Base(std::initializer_list<const char*> aliases)
{
    QString r;
    for (const char* a : aliases)
        r += SQL_Da_Base(QLatin1String(a));
    return r;
}

QString TModuloGerador::SQL_Restos_Da_Base(const QString& alias, const QString& base)
{
    if (base.startsWith(QLatin1Char(':')) && SQL_Da_Base(alias).isEmpty())
        return QString();
    const QString db = alias + QStringLiteral(".DB");
    return QStringLiteral(" AND (") + db + QStringLiteral(" = ") + base + QStringLiteral(" OR ") + db
           + QStringLiteral(" IS NULL OR ") + db + QStringLiteral(" < 0) ");
}

void TModuloGerador::Vincular_Base(TFDQuery& q)
{
    if (TParam* db = q.Params().FindParam(QStringLiteral("DB")); db && db->Value().isNull() && DM && DM->CadCli)
        db->setValue(Variant(qint64(DM->CadCli->DB())));
}

TModuloGerador::TValores TModuloGerador::Valores_Da_Base()
{
    const int base = TModuloGerador_::baseDoCliente();
    if (base < 0)
        return {};
    return {{QStringLiteral("DB"), Variant(qint64(base))}};
}

// One client base, one identification: a database of several bases keeps a
// CADCLI row for each, and only the run's own is the one submitted.
void TModuloGerador::Abrir_Cliente_Da_Base(TClientDataSet& cds)
{
    Abrir_Consulta(QStringLiteral("select first 1 * from cadcli C where 1 = 1") + SQL_Da_Base(QStringLiteral("C"))
                       + QStringLiteral(" order by C.PK_CADCLI"),
                   cds, Valores_Da_Base());
}

void TModuloGerador::Abrir_Entidades_Da_Base()
{
    // Only what the identification reads: the table is wide, and every
    // package's identification file opens it.
    Abrir_Consulta(QStringLiteral("select E.EMPRESA, E.NOME, E.CGC, E.TIPO from tabempresa E where 1 = 1")
                       + SQL_Da_Base(QStringLiteral("E"))
                       + QStringLiteral(" order by E.EMPRESA"),
                   CdsAux2, Valores_Da_Base());
}

// ---- walking a check's rows

void TModuloGerador::Para_Cada_Linha(const QString& sql, const TValores& valores,
                                     const std::function<void()>& porLinha)
{
    Abrir_Medida(CdsAux8, sql, valores);
    for (CdsAux8.First(); !CdsAux8.Eof(); CdsAux8.Next())
        porLinha();
}

bool TModuloGerador::Para_Cada_Linha_Achada(const QString& sql, const TValores& valores, const QString& chave,
                                            const std::function<void()>& porLinha)
{
    bool achou = false;
    Para_Cada_Linha(sql, valores, [&] {
        if (CdsAux8.RecNo() <= 1)
            achou = CdsAux8.FieldByName(chave).AsLargeInt() > 0;
        if (achou)
            porLinha();
    });
    return achou;
}

QString TModuloGerador::Aux8(const QString& campo)
{
    return CdsAux8.FieldByName(campo).DisplayText();
}

// ---- the earlier exercises' databases

void TModuloGerador::Abrir_Bases_Anteriores()
{
    Fechar_Bases_Anteriores();
    if (m_leitura && m_basesLidas && m_basesLidas->ano == AnoAtu && m_basesLidas->cgc == cgcEntidade) {
        m_basesAnteriores = m_basesLidas->valores;
        return;
    }
    m_basesAnteriores.resize(5);
    const int ano = AnoAtu.toInt();
    for (int n = 1; n <= 5; ++n) {
        // Each database is read at once and its connection closed by the
        // time this loop turns, also when the query raises.
        TFDConnection conexao;
        // A missing database leaves its year without values.
        if (!DM || !DM->AbreConexaoAnoAnterior(QString::number(ano - n), QString::number(n), false, &conexao))
            continue;
        // Both values from the one row of the entity, found by its tax number.
        TFDQuery q(&conexao);
        q.setSQL(QStringLiteral("SELECT FIRST 1 A.ORGAO_RESPLIC, "
                                "COALESCE(TU.CODTCE, TU.ORGAO||'0'||TU.UNIDADE, A.UNID_RESPLIC) AS UNID_RESPLIC "
                                "FROM TABEMPRESA A LEFT JOIN TABUNIDADE TU ON TU.CODLO = A.UNID_RESPLIC "
                                "WHERE A.CGC = :CGC"));
        q.ParamByName(QStringLiteral("CGC")).setValue(Variant(cgcEntidade));
        q.Open();
        std::map<QString, QString>& valores = m_basesAnteriores[size_t(n - 1)];
        for (const char* coluna : {"ORGAO_RESPLIC", "UNID_RESPLIC"})
            valores[QLatin1String(coluna)] = q.IsEmpty() ? QString() : q.FieldByName(QLatin1String(coluna)).AsString();
        q.Close();
    }
    if (m_leitura)
        m_basesLidas = TBasesLidas{AnoAtu, cgcEntidade, m_basesAnteriores};
}

void TModuloGerador::Fechar_Bases_Anteriores()
{
    m_basesAnteriores.clear();
}

QString TModuloGerador::Valor_Base_Anterior(const QString& coluna, int n) const
{
    if (n < 1 || size_t(n) > m_basesAnteriores.size())
        return QString();
    const auto& valores = m_basesAnteriores[size_t(n - 1)];
    // A year whose database was not found has no values at all.
    if (valores.empty())
        return QString();
    const auto v = valores.find(coluna.toUpper());
    if (v == valores.end())
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(coluna));
    return v->second;
}

TModuloGerador::TBasesAnteriores::TBasesAnteriores(TModuloGerador& dm) : m_dm(dm)
{
    m_dm.Abrir_Bases_Anteriores();
}

TModuloGerador::TBasesAnteriores::~TBasesAnteriores()
{
    m_dm.Fechar_Bases_Anteriores();
}

// ---- the preparation steps

TModuloGerador::TPreparacaoInteira::TPreparacaoInteira()
{
    if (!DM)
        return;
    try {
        TFDConnection& c = DM->Conexao;
        if (!c.Connected())
            c.Open();
        if (c.InTransaction())
            return;
        c.StartTransaction();
        m_conexao = &c;
    } catch (...) {
        // The preparation's own first query reports it.
    }
}

TModuloGerador::TPreparacaoInteira::~TPreparacaoInteira()
{
    if (!m_conexao)
        return;
    try {
        m_conexao->Rollback();
    } catch (...) {
    }
}

void TModuloGerador::TPreparacaoInteira::Gravar()
{
    if (!m_conexao)
        return;
    TFDConnection* c = std::exchange(m_conexao, nullptr);
    try {
        c->Commit();
    } catch (...) {
        try {
            c->Rollback();
        } catch (...) {
        }
    }
}

void TModuloGerador::Preparar_Base_Certidoes()
{
    static const char* const marcas[][2] = {
        {"(CNDT)", "CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS (CNDT)"},
        {"(CVM)", "COMISSÃO DE VALORES MOBILIÁRIOS (CVM)"},
        {"(INSS)", "CERTIDÃO DE REGULARIDADE DO INSS (INSS)"},
        {"(FGTS)", "CERTIDÃO DE REGULARIDADE DO FGTS (FGTS)"},
    };
    // The marks are looked for here rather than by CONTAINING: each search
    // by CONTAINING makes the engine load and unload its character-set
    // library, about a millisecond every time, on every package. The register
    // holds a few dozen descriptions and the marks are plain ASCII, which
    // CONTAINING compares regardless of case as this does.
    bool existe[std::size(marcas)] = {};
    sqlBusca.Close();
    sqlBusca.setSQL(QStringLiteral("SELECT DESCR FROM DesForCrc_Padrao WHERE DESCR IS NOT NULL"));
    sqlBusca.Open();
    for (; !sqlBusca.Eof(); sqlBusca.Next()) {
        const QString descricao = sqlBusca.FieldByName(QStringLiteral("DESCR")).AsString();
        for (size_t i = 0; i < std::size(marcas); ++i)
            existe[i] = existe[i] || descricao.contains(QLatin1String(marcas[i][0]), Qt::CaseInsensitive);
    }
    sqlBusca.Close();
    for (size_t i = 0; i < std::size(marcas); ++i)
        if (!existe[i])
            Executar_SQL(QStringLiteral("INSERT INTO DesForCrc_Padrao (Codigo, Descr) "
                                        "SELECT COALESCE(MAX(CODIGO), 0) + 1, :DESCR FROM DesForCrc_Padrao"),
                         {{QStringLiteral("DESCR"), Variant(QString::fromUtf8(marcas[i][1]))}});
}

void TModuloGerador::Preparar_Base_Entidade()
{
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    const QString cnpj = ini.ReadString(QStringLiteral("GERADOR"), QStringLiteral("CNPJ_Reparos"), QString()).trimmed();
    if (cnpj.isEmpty())
        return;
    try {
        sqlBusca.Close();
        sqlBusca.setSQL(QStringLiteral("SELECT COUNT(*) AS QTD FROM CADCLI WHERE EST = 'MG' AND CGC = :CGC"));
        sqlBusca.ParamByName(QStringLiteral("CGC")).setValue(Variant(cnpj));
        sqlBusca.Open();
        const bool daEntidade = sqlBusca.FieldByName(QStringLiteral("QTD")).AsInteger() > 0;
        sqlBusca.Close();
        if (!daEntidade)
            return;
    } catch (...) {
        return;
    }
    Executar_SQL(QStringLiteral(
        "EXECUTE BLOCK AS BEGIN "
        "IF (NOT EXISTS(SELECT 1 FROM EXTRA WHERE COD_TIPOEXTRA IS NOT NULL)) THEN BEGIN "
        "DELETE FROM TIPO_EXTRA; "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (1, 1, 1, 'INSS'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (2, 1, 2, 'RPPS'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (3, 1, 3, 'IRRF'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (4, 1, 4, 'ISSQN'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (5, 2, 1, 'ARO'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (6, 3, 1, 'Salário-família'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (7, 3, 2, 'Salário-maternidade'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (8, 3, 3, "
        "'Outros benefícios com mais de um favorecido'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (9, 4, 1, 'Repasse à Câmara'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (10, 4, 2, "
        "'Devolução de numerário para a prefeitura'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (11, 4, 3, "
        "'Aporte de Recursos para Cobertura de Insuficiência Financeira para o RPPS'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (12, 4, 4, "
        "'Aporte de Recursos para Formação de Reserva Financeira para o RPPS'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (13, 4, 5, "
        "'Outros Aportes Financeiros para o RPPS'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (14, 4, 6, "
        "'Aporte de Recursos para Cobertura de Déficit Financeiro para o RPPS'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (15, 4, 7, "
        "'Aporte de Recursos para Cobertura ou Amortização de Déficit Atuarial para o RPPS'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (16, 4, 8, "
        "'Outros Aportes Previdenciários para o RPPS'); "
        "END END"));
    Executar_SQL(QStringLiteral(
        "UPDATE DESPES SET CFPRO_ANT = SUBSTRING(CFPRO_ANT FROM 1 FOR 2) || '.' || SUBSTRING(CFPRO_ANT FROM 3 FOR 3) "
        "|| '.' || SUBSTRING(CFPRO_ANT FROM 6 FOR 4) || '.' || SUBSTRING(CFPRO_ANT FROM 10 FOR 4) || '.0000' "
        "WHERE ANO_RESTO IS NOT NULL AND CFPRO_ANT IS NOT NULL AND CFPRO_ANT <> '' "
        "AND SUBSTRING(CFPRO_ANT FROM 3 FOR 1) <> '.'"));
    Executar_SQL(QStringLiteral(
        "UPDATE DESPES SET CATEC_ANT = SUBSTRING(CATEC_ANT FROM 1 FOR 1) || '.' || SUBSTRING(CATEC_ANT FROM 2 FOR 1) "
        "|| '.' || SUBSTRING(CATEC_ANT FROM 3 FOR 2) || '.' || SUBSTRING(CATEC_ANT FROM 5 FOR 2) || '.' "
        "|| SUBSTRING(CATEC_ANT FROM 7 FOR 2) "
        "WHERE ANO_RESTO IS NOT NULL AND CATEC_ANT IS NOT NULL AND CATEC_ANT <> '' "
        "AND SUBSTRING(CATEC_ANT FROM 2 FOR 1) <> '.'"));
    Executar_SQL(QStringLiteral("UPDATE DESCON SET CONTAC = CONTA WHERE EMPRESA = '2' AND CONTAC IS NULL"));
    Executar_SQL(QStringLiteral("UPDATE DESCON SET FONGRUPO = '1' WHERE EMPRESA = '2' AND FONGRUPO = '01'"));
    Executar_SQL(QStringLiteral("UPDATE DESCON SET FONGRUPO = '1' WHERE EMPRESA = '2' AND FONGRUPO IS NULL"));
    Executar_SQL(QStringLiteral("UPDATE DESCON SET FONCODIGO = '00' WHERE EMPRESA = '2' AND FONCODIGO IS NULL"));
    Executar_SQL(QStringLiteral(
        "UPDATE DESDIS SET FONCODIGO = '00' WHERE FICHA IN (SELECT D.FICHA FROM DESDIS D WHERE D.EMPRESA = '2' "
        "AND D.FONGRUPO = '1' AND D.FONCODIGO IS NULL)"));
    Executar_SQL(QStringLiteral(
        "UPDATE RECDIS SET FONCODIGO = '00' WHERE FICHA IN (SELECT R.FICHA FROM RECDIS R WHERE R.EMPRESA = '2' "
        "AND R.FONGRUPO = '1' AND R.FONCODIGO IS NULL)"));
    Executar_SQL(QStringLiteral(
        "UPDATE RATEIO_PAGAMENTO SET TIPODOCFINAN = '99' WHERE EMPRESA = '2' AND TIPODOCFINAN IS NULL"));
    Executar_SQL(QStringLiteral(
        "UPDATE DESFOR SET DT_INSERIR = '2014-01-01' WHERE DT_INSERIR BETWEEN '2014-05-01' AND '2014-05-31'"));
}

void TModuloGerador::Preparar_Base_Descricoes_Itens()
{
    // The keys first: the statement that renames must not see its own renames.
    std::vector<std::pair<QString, qint64>> itens;
    sqlBusca.Close();
    // The descriptions (their first 250 characters) that two items of one
    // unit share, found in one grouping: a search of the others per item
    // takes seconds on a city hall's thousands of products.
    sqlBusca.setSQL(QStringLiteral(
        "SELECT E.CADPRO, E.DB FROM CADEST E JOIN (SELECT SUBSTRING(O.DISC1 FROM 1 FOR 250) AS DESCRICAO, O.UNID1 "
        "FROM CADEST O WHERE O.DISC1 IS NOT NULL GROUP BY 1, 2 HAVING COUNT(*) > 1) G "
        "ON G.DESCRICAO = SUBSTRING(E.DISC1 FROM 1 FOR 250) AND G.UNID1 IS NOT DISTINCT FROM E.UNID1 "
        "WHERE E.DISC1 IS NOT NULL ORDER BY E.CADPRO, E.DB"));
    sqlBusca.Open();
    for (; !sqlBusca.Eof(); sqlBusca.Next())
        itens.emplace_back(sqlBusca.FieldByName(QStringLiteral("CADPRO")).AsString(),
                           sqlBusca.FieldByName(QStringLiteral("DB")).AsInteger());
    sqlBusca.Close();
    for (const auto& [cadpro, db] : itens)
        Executar_SQL(QStringLiteral("UPDATE CADEST SET DISC1 = SUBSTRING(DISC1 FROM 1 FOR 250) || ' - ' || CADPRO "
                                    "WHERE CADPRO = :CADPRO AND DB = :BASE"),
                     {{QStringLiteral("CADPRO"), Variant(cadpro)}, {QStringLiteral("BASE"), Variant(db)}});
}
