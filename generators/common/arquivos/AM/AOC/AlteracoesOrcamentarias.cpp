// The budget-alteration decrees' file (AOC) as the layout years write it
// alike: the month's decrees and alterations, the origins of their
// resources, the check of the incorporated entities and the records 10 to
// 15, by the rules each year's writer hands over.
// Records: registro10 (a decree), registro11 (its type), registro12 (the law
// behind it), registro13 (an origin of its resources), registro14 (a credit
// added), registro15 (a credit reduced).
#include "generators/common/arquivos/AM/AOC/AlteracoesOrcamentarias.h"
#include "generators/common/arquivos/AM/AOC/AvisosDecreto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"

namespace AlteracoesOrcamentarias_ {

using CamposCds::campo;
using CamposCds::valor;

// The month's alterations with their decree and budget account.
const char* const kOrigem = " FROM desald ds "
                            "JOIN caddecreto c ON c.pk_caddecreto = ds.fk_decreto "
                            "LEFT JOIN desdis dd ON dd.pk_desdis = ds.fk_desdis ";
const char* const kMes = " EXTRACT(MONTH FROM ds.dtlan) = :MES AND EXTRACT(YEAR FROM ds.dtlan) = :ANO ";

// An alteration of the same decree and relationship code on the contingency
// reserve's account (function 99, subfunction 999, program 9999).
const char* const kReserva = "EXISTS (SELECT 1 FROM desald rs JOIN desdis rd ON rd.pk_desdis = rs.fk_desdis "
                             "WHERE rs.fk_decreto = ds.fk_decreto AND rs.codpar = ds.codpar "
                             "AND SUBSTRING(rd.cfpro FROM 1 FOR 2) = '99' AND SUBSTRING(rd.cfpro FROM 4 FOR 3) = '999' "
                             "AND SUBSTRING(rd.cfpro FROM 8 FOR 4) = '9999')";

enum class TOrigem { Decreto, Acrescimo, Reducao };

// The origin of an alteration's resources, tested in the court's order.
// A reopened credit's (types 06 and 07) is the financial surplus in record
// 13 as in its credits added (14): else those credits find no origin of
// theirs to go under and are never sent.
QString sqlOrigem(TOrigem tipo)
{
    const QString semOrigem =
        QStringLiteral("WHEN c.tipo_decreto IN ('05', '08', '09', '10', '12', '13', '14', '15') THEN '98' ");
    const QString reserva = QStringLiteral("WHEN ds.ie = 1 AND dd.dotac >= 0 AND ") + QString::fromLatin1(kReserva)
                            + QStringLiteral(" THEN '05' ");
    const QString anulacao = QStringLiteral("WHEN ds.ie = 1 AND dd.dotac >= 0 THEN '03' "
                                            "WHEN (ds.ie = 1 OR ds.ie >= 8) AND ds.valor = 0 AND dd.dotac >= 0 "
                                            "THEN '03' ");
    if (tipo == TOrigem::Reducao)
        return QStringLiteral("CAST(CASE ") + semOrigem + reserva + anulacao
               + QStringLiteral("ELSE '' END AS VARCHAR(2))");
    const QString superavit =
        QStringLiteral("WHEN (ds.ie = 3 OR c.tipo_decreto IN ('06', '07')) AND dd.dotac >= 0 THEN '01' ");
    return QStringLiteral("CAST(CASE ") + semOrigem + superavit
           + QStringLiteral("WHEN ds.ie = 2 AND dd.dotac >= 0 THEN '02' ") + reserva + anulacao
           + QStringLiteral("WHEN ds.ie = 4 AND dd.dotac >= 0 THEN '04' ELSE '' END AS VARCHAR(2))");
}

// The sums are taken over a derived table: the origin and the law are
// subqueries, which a GROUP BY does not take directly.
QString agrupado(const QString& colunas, const QString& linhas, const QString& grupo, const QString& ordem)
{
    return QStringLiteral("SELECT ") + colunas + QStringLiteral(", SUM(x.valor) AS valor FROM (") + linhas
           + QStringLiteral(") x GROUP BY ") + grupo + QStringLiteral(" ORDER BY ") + ordem;
}

// Records 14 and 15: the account's organ, unit, classification and source;
// the credits added also the number (`numeroContrato`, an expression over
// the contract ct) and signature of their credit operation's contract.
QString sqlCreditos(const TModuloGerador& dm, TOrigem tipo, const QString& numeroContrato)
{
    const bool acrescimo = tipo == TOrigem::Acrescimo;
    QString linhas =
        QStringLiteral("SELECT te.codaudesp AS codOrgao, c.decretonum, ") + sqlOrigem(tipo)
        + QStringLiteral(" AS origem, ds.codpar AS codOrigem, "
                         // An empty unit court code is no code: the units' file registers that
                         // unit under its body, "0" and unit, and so every file names it.
                         "COALESCE(NULLIF(TRIM(tu.codtce), ''), dd.orgao || '0' || dd.unidade) AS codUnidade, "
                         "SUBSTRING(dd.cfpro FROM 1 FOR 2) AS codFuncao, "
                         "SUBSTRING(dd.cfpro FROM 4 FOR 3) AS codSubfuncao, "
                         "SUBSTRING(dd.cfpro FROM 8 FOR 4) AS codPrograma, "
                         "SUBSTRING(dd.cfpro FROM 13 FOR 4) AS idAcao, "
                         "(SELECT FIRST 1 REPLACE(SUBSTRING(tc.catec FROM 1 FOR 9), '.', '') FROM tabcatec tc "
                         "WHERE tc.catec = dd.catec) AS naturezaDespesa, ")
        + dm.SQL_Fonte_Recurso(QStringLiteral("dd"), false) + QStringLiteral(" AS codFonteRecursos, ");
    if (acrescimo)
        linhas += numeroContrato + QStringLiteral(" AS nroContrato, ct.dtassi AS dataContrato, ds.valor");
    else
        linhas += QStringLiteral("-ds.valor AS valor");
    linhas += QString::fromLatin1(kOrigem)
              + QStringLiteral("LEFT JOIN tabempresa te ON te.empresa = dd.empresa AND te.db = dd.db "
                               "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db ");
    if (acrescimo)
        linhas += QStringLiteral("LEFT JOIN contratos ct ON ct.pk_contratos = ds.fk_contratos ");
    linhas += QStringLiteral("WHERE ") + QString::fromLatin1(kMes) + TModuloGerador::SQL_Da_Base(QStringLiteral("ds"))
              + (acrescimo ? QStringLiteral(" AND ds.valor > 0") : QStringLiteral(" AND ds.valor < 0"));
    const QString colunas = QStringLiteral("x.codOrgao, x.decretonum, x.origem, x.codOrigem, x.codUnidade, "
                                           "x.codFuncao, x.codSubfuncao, x.codPrograma, x.idAcao, "
                                           "x.naturezaDespesa, x.codFonteRecursos");
    return acrescimo ? agrupado(colunas + QStringLiteral(", x.nroContrato, x.dataContrato"), linhas,
                                QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13"),
                                QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10"))
                     : agrupado(colunas, linhas, QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11"),
                                QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10"));
}

// A credit added (14) or reduced (15).
QString linhaCredito(const QString& registro, TClientDataSet& cds, const QString& decreto, const QString& origem)
{
    return Formata_Campo(QStringLiteral("TF"), 2, registro) + Formata_Campo(QStringLiteral("ST"), 15, decreto)
           + Formata_Campo(QStringLiteral("ST"), 2, origem)
           + Formata_Campo(QStringLiteral("ST"), 15, campo(cds, "CODORIGEM"))
           + Formata_Campo(QStringLiteral("TF"), 2, campo(cds, "CODORGAO"))
           + Formata_Campo(QStringLiteral("ST"), 8, campo(cds, "CODUNIDADE"))
           + Formata_Campo(QStringLiteral("TF"), 2, campo(cds, "CODFUNCAO"))
           + Formata_Campo(QStringLiteral("TF"), 3, campo(cds, "CODSUBFUNCAO"))
           + Formata_Campo(QStringLiteral("ST"), 4, campo(cds, "CODPROGRAMA"))
           + Formata_Campo(QStringLiteral("ST"), 4, campo(cds, "IDACAO"))
           + Formata_Campo(QStringLiteral("ST"), 4, QString())
           + Formata_Campo(QStringLiteral("ST"), 6, campo(cds, "NATUREZADESPESA"))
           + Formata_Campo(QStringLiteral("ST"), 7, campo(cds, "CODFONTERECURSOS"))
           + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VALOR"));
}

// Decree types that open no credit by a law: no record 12.
bool semLei(const QString& tipo)
{
    static const QStringList tipos{QStringLiteral("04"), QStringLiteral("07"), QStringLiteral("12"),
                                   QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15")};
    return tipos.contains(tipo.trimmed());
}

// Every entity incorporated into the city hall must show some execution in
// the month: a commitment, a revenue or a transfer into one of its accounts.
void verificarIncorporadas(TModuloGerador& dm)
{
    if (!DM)
        return;
    TFDQuery& q = DM->QrAtualiza;
    q.Close();
    q.setSQL(QStringLiteral("select Empresa from TABEMPRESA where Incorporado = 'S' ")
             + TModuloGerador::SQL_Da_Base(QStringLiteral("TABEMPRESA")));
    TModuloGerador::Vincular_Base(q);
    q.Open();
    QStringList entidades;
    for (; !q.Eof(); q.Next())
        entidades << q.FieldByName(QStringLiteral("EMPRESA")).AsString();
    q.Close();
    for (const QString& entidade : entidades) {
        dm.sqlBusca.Close();
        dm.sqlBusca.setSQL(
            QStringLiteral("SELECT FIRST 1 1 AS achou FROM rdb$database WHERE "
                           "EXISTS (SELECT 1 FROM despes d JOIN desdis dd ON dd.ficha = d.ficha "
                           "WHERE d.vadem <> 0 AND EXTRACT(MONTH FROM d.datae) = :MES "
                           "AND EXTRACT(YEAR FROM d.datae) = :ANO AND dd.empresa = :EMPRESA ")
            + TModuloGerador::SQL_Da_Base(QStringLiteral("d"))
            + QStringLiteral(") OR EXISTS (SELECT 1 FROM receit r JOIN recdis rd ON rd.ficha = r.ficha "
                             "WHERE r.varec <> 0 AND EXTRACT(MONTH FROM r.dtrec) = :MES "
                             "AND EXTRACT(YEAR FROM r.dtrec) = :ANO AND rd.empresa = :EMPRESA "
                             "AND COALESCE(rd.balco, '') NOT LIKE '3237%' ")
            + TModuloGerador::SQL_Da_Base(QStringLiteral("r"))
            + QStringLiteral(") OR EXISTS (SELECT 1 FROM transferencia t "
                             "JOIN descon dc ON CAST(dc.conta AS VARCHAR(20)) = TRIM(t.contadestino) "
                             "WHERE t.valor <> 0 AND EXTRACT(MONTH FROM t.dtlan) = :MES "
                             "AND EXTRACT(YEAR FROM t.dtlan) = :ANO AND dc.empresa = :EMPRESA ")
            + TModuloGerador::SQL_Da_Base(QStringLiteral("t")) + QStringLiteral(")"));
        dm.sqlBusca.ParamByName(QStringLiteral("MES")).setValue(Variant(qint64(dm.mesAtu.toInt())));
        dm.sqlBusca.ParamByName(QStringLiteral("ANO")).setValue(Variant(qint64(dm.AnoAtu.toInt())));
        dm.sqlBusca.ParamByName(QStringLiteral("EMPRESA")).setValue(Variant(qint64(entidade.toInt())));
        TModuloGerador::Vincular_Base(dm.sqlBusca);
        dm.sqlBusca.Open();
        const bool movimentou = !dm.sqlBusca.Eof();
        dm.sqlBusca.Close();
        if (!movimentou)
            dm.Gravar_Log({QStringLiteral("AUSÊNCIA DE MOVIMENTAÇÃO NA ENTIDADE INCORPORADA"),
                           QStringLiteral("ENTIDADE: ") + entidade + QStringLiteral(", PERÍODO: ") + dm.mesAtu
                               + QLatin1Char('/') + dm.AnoAtu
                               + QStringLiteral(" - SEM MOVIMENTAÇÃO NA EXECUÇÃO!"),
                           QStringLiteral("VERIFICAR SE FOI FEITA A INCORPORAÇÃO CORRETAMENTE."), false});
    }
}

// The decree: the current row of CdsAux, checked by the year, its PDF asked
// for.
void registro10(TModuloGerador& dm, const QString& decreto, const AlteracoesOrcamentarias::TRegras& regras)
{
    const AlteracoesOrcamentarias::TValoresDecreto v{dm, decreto};
    if (regras.verificacao10)
        regras.verificacao10(v);
    AvisosDecreto::Pedir_PDF(dm, decreto);
    dm.Gravar_Linha(Formata_Registro(regras.registro10, v), true);
}

// A type of the decree: the current row of CdsAux1.
void registro11(TModuloGerador& dm, const QString& decreto)
{
    TClientDataSet& cds = dm.CdsAux1;
    const QString tipoDecreto = campo(cds, "TIPODECRETO");
    const QString justificativa = campo(cds, "JUSTIFICATIVA");
    if (justificativa.trimmed().size() < 100)
        dm.Gravar_Log({QStringLiteral("(11) JUSTIFICATIVA DO DECRETO E ATO ADMINISTRATIVO"),
                       QStringLiteral("Deve conter  no mínimo 100 caracteres. DECRETO NRO. ") + decreto,
                       QStringLiteral("INFORMAR EM CONTAS > DESPESA > MANUTENÇÃO DE DOTAÇÃO > ")
                           + AvisosDecreto::Local_Justificativa(tipoDecreto),
                       false});
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 15, decreto)
                        + Formata_Campo(QStringLiteral("ST"), 8, decreto)
                        + Formata_Campo(QStringLiteral("TF"), 2, tipoDecreto)
                        + Formata_Campo(QStringLiteral("ST"), 500, Remove_Acentos(justificativa))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLALTERACAO")),
                    true);
}

// A law behind the decree: the current row of CdsAux2. The court names the
// law of percentages LAOP; the kind of alteration is written for the law
// kinds the year's rule takes.
void registro12(TModuloGerador& dm, const QString& decreto,
                const AlteracoesOrcamentarias::TTipoAlteracao& comTipo)
{
    TClientDataSet& cds = dm.CdsAux2;
    const QString tipoLei = campo(cds, "TPLEIORIGDECRETO").trimmed();
    if (tipoLei.isEmpty())
        dm.Gravar_Log({QStringLiteral("(12) TIPO DE LEI QUE ORIGINOU O DECRETO ") + decreto,
                       QStringLiteral("NÃO INFORMADO. LEI Nº: ") + campo(cds, "LEI") + QLatin1Char(' '),
                       QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE LEIS >> ORÇAMENTO"),
                       false});
    AlteracoesOrcamentarias::Linha_Registro12(dm, decreto, comTipo);
}

} // namespace AlteracoesOrcamentarias_

void AlteracoesOrcamentarias::Linha_Registro12(TModuloGerador& dm, const QString& decreto,
                                               const TTipoAlteracao& comTipo)
{
    using CamposCds::campo;
    using CamposCds::valor;
    TClientDataSet& cds = dm.CdsAux2;
    const QString tipoLei = campo(cds, "TPLEIORIGDECRETO").trimmed();
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12"))
                        + Formata_Campo(QStringLiteral("ST"), 15, decreto)
                        + Formata_Campo(QStringLiteral("ST"), 6, campo(cds, "NROLEIALTERACAO"))
                        + Formata_Campo(QStringLiteral("DS"), 8, campo(cds, "DATALEIALTERACAO"))
                        + Formata_Campo(QStringLiteral("ST"), 4,
                                        tipoLei == QLatin1String("AOP") ? QStringLiteral("LAOP") : tipoLei)
                        + Formata_Campo(QStringLiteral("ST"), 1,
                                        comTipo(tipoLei) ? campo(cds, "TIPOLEIALTERACAO") : QString())
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VALOR")),
                    true);
}

namespace AlteracoesOrcamentarias_ {

// An origin of the decree's resources: the current row of CdsAux3.
void registro13(TModuloGerador& dm, const QString& decreto, const QString& origem)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("13"))
                        + Formata_Campo(QStringLiteral("ST"), 15, decreto)
                        + Formata_Campo(QStringLiteral("ST"), 2, origem)
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux3, "VALOR")),
                    true);
}

// A credit added from the origin: the current row of CdsAux4. A credit
// operation (04) must name its contract and its signature, which the null
// date does not give.
void registro14(TModuloGerador& dm, const QString& decreto, const QString& origem)
{
    TClientDataSet& cds = dm.CdsAux4;
    if (origem == QLatin1String("04"))
        AvisosDecreto::Verificar_Contrato_Operacao(dm, decreto, campo(cds, "NROCONTRATO").trimmed().isEmpty(),
                                                   Data_Vazia(campo(cds, "DATACONTRATO")));
    dm.Gravar_Linha(linhaCredito(QStringLiteral("14"), cds, decreto, origem), true);
}

// A credit reduced against the one added: the current row of CdsAux5.
void registro15(TModuloGerador& dm, const QString& decreto, const QString& origem)
{
    dm.Gravar_Linha(linhaCredito(QStringLiteral("15"), dm.CdsAux5, decreto, origem), true);
}

// The month's alterations that add to an account, with their decree (c),
// alteration (ds) and account (dd), ready for further conditions.
QString sqlAcrescimosMes()
{
    return QString::fromLatin1(kOrigem) + QStringLiteral("WHERE ") + QString::fromLatin1(kMes)
           + TModuloGerador::SQL_Da_Base(QStringLiteral("ds")) + QStringLiteral(" AND ds.valor > 0 ");
}

TMotorGerador::TValores valoresMes(const TModuloGerador& dm)
{
    return {{QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
            {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}};
}

// The month's decrees, as the year's rules select them.
QString sqlDecretos(const AlteracoesOrcamentarias::TRegras& regras)
{
    const QString mes = sqlAcrescimosMes();
    // A decree is its number and date: registered twice with two
    // publications it would go twice, each time with all its records, which
    // the court takes as one decree's sent twice. Where the year's record 10
    // sends the publication, the decree's is its earliest (a republication
    // comes after), a registration without one only when none has it, the
    // first registered of one date.
    bool comPublicacao = false;
    for (const TCampo<AlteracoesOrcamentarias::TValoresDecreto>& c : regras.registro10)
        comPublicacao = comPublicacao || QLatin1String(c.nome) == QLatin1String("dataPubliDecreto");
    const QString decretos = mes + QStringLiteral("AND c.decretotipo = 'D' ")
                             + (regras.decretos.isEmpty() ? QString() : QStringLiteral("AND ") + regras.decretos);
    return comPublicacao
            ? QStringLiteral("SELECT x.decretonum, x.dataDecreto, x.dataPubliDecreto, x.localPubliDecreto FROM ("
                             "SELECT d.decretonum, d.dataDecreto, d.dataPubliDecreto, d.localPubliDecreto, "
                             "ROW_NUMBER() OVER (PARTITION BY d.decretonum, d.dataDecreto "
                             "ORDER BY d.dataPubliDecreto NULLS LAST, d.pk) AS n FROM ("
                             "SELECT DISTINCT c.pk_caddecreto AS pk, c.decretonum, c.dtlan AS dataDecreto, "
                             "c.datapub AS dataPubliDecreto, c.veicpub AS localPubliDecreto")
                  + decretos + QStringLiteral(") d) x WHERE x.n = 1 ORDER BY 1, 2")
            : QStringLiteral("SELECT DISTINCT c.decretonum, c.dtlan AS dataDecreto") + decretos
                  + QStringLiteral(" ORDER BY 1, 2");
}

// The laws behind the month's decrees, as the year's rules find them.
QString sqlLeis(const AlteracoesOrcamentarias::TRegras& regras)
{
    // The law: the first of the decree's date whose number is the decree's
    // law number, one row by its key, so that its number and its kind are
    // one law's when two laws match.
    const QString lei =
        QStringLiteral("FROM autorcam a WHERE a.dtlei = c.dtlei AND a.tipolei IN (")
        + (regras.tiposLei.isEmpty() ? QString::fromLatin1(AlteracoesOrcamentarias::kTiposLei) : regras.tiposLei)
        + QStringLiteral(") AND ") + (regras.leiComNumero ? QStringLiteral("a.lei IS NOT NULL AND ") : QString())
        + (regras.numeroLei.isEmpty() ? AlteracoesOrcamentarias::Numero_Lei_Ou_Zero() : regras.numeroLei)
        + QStringLiteral(" = c.lei");
    return agrupado(QStringLiteral("x.decretonum, x.nroLeiAlteracao, x.tpLeiOrigDecreto, x.dataLeiAlteracao, "
                                "x.tipoLeiAlteracao, x.lei"),
                 QStringLiteral("SELECT c.decretonum, al.lei AS nroLeiAlteracao, al.tipolei AS tpLeiOrigDecreto, "
                                "c.dtlei AS dataLeiAlteracao, "
                                "CASE WHEN c.tipo_decreto = '01' THEN 1 "
                                "WHEN c.tipo_decreto IN ('02', '06') THEN 2 "
                                "WHEN c.tipo_decreto IN ('08', '09', '10') THEN 3 "
                                "WHEN c.tipo_decreto = '05' THEN 4 "
                                "WHEN c.tipo_decreto = '11' THEN 5 END AS tipoLeiAlteracao, "
                                "c.lei, ds.valor")
                     + QString::fromLatin1(kOrigem)
                     + QStringLiteral("LEFT JOIN autorcam al ON al.pk_autorcam = (SELECT FIRST 1 a.pk_autorcam ") + lei
                     + QStringLiteral(" ORDER BY a.pk_autorcam) WHERE ") + QString::fromLatin1(kMes)
                     + TModuloGerador::SQL_Da_Base(QStringLiteral("ds"))
                     + QStringLiteral(" AND ds.valor > 0 AND c.decretotipo = 'D'"),
                 QStringLiteral("1, 2, 3, 4, 5, 6"), QStringLiteral("1, 2"));
}

// The month's decrees (CdsAux) and their details.
void abrirDecretos(TModuloGerador& dm, const AlteracoesOrcamentarias::TRegras& regras)
{
    const TMotorGerador::TValores periodo = valoresMes(dm);
    const QString mes = sqlAcrescimosMes();
    dm.Abrir_Consulta(sqlDecretos(regras), dm.CdsAux, periodo);
    dm.Abrir_Consulta(QStringLiteral("SELECT c.decretonum, c.dtlan, c.tipo_decreto AS tipoDecreto, "
                                     "c.hist AS justificativa, SUM(ds.valor) AS vlAlteracao")
                          + mes + QStringLiteral("AND c.decretotipo = 'D' GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3"),
                      dm.CdsAux1, periodo);
    dm.Abrir_Consulta(sqlLeis(regras), dm.CdsAux2, periodo);
    dm.Abrir_Consulta(agrupado(QStringLiteral("x.decretonum, x.dtlan, x.origem"),
                               QStringLiteral("SELECT c.decretonum, c.dtlan, ")
                                   + sqlOrigem(TOrigem::Decreto)
                                   + QStringLiteral(" AS origem, ds.valor") + mes,
                               QStringLiteral("1, 2, 3"), QStringLiteral("1, 2, 3")),
                      dm.CdsAux3, periodo);
    dm.Abrir_Consulta(sqlCreditos(dm, TOrigem::Acrescimo, TModuloGerador::SQL_Numero_Contrato(QStringLiteral("ct"))),
                      dm.CdsAux4, periodo);
    dm.Abrir_Consulta(sqlCreditos(dm, TOrigem::Reducao, QString()), dm.CdsAux5, periodo);
}

} // namespace AlteracoesOrcamentarias_

namespace AlteracoesOrcamentarias {

namespace Campos10 {
QString tipo(const TValoresDecreto&) { return QStringLiteral("10"); }
QString orgao(const TValoresDecreto& v) { return v.dm.CodigoSicom; }
QString numero(const TValoresDecreto& v) { return v.decreto; }
QString data(const TValoresDecreto& v) { return CamposCds::campo(v.dm.CdsAux, "DATADECRETO"); }
QString dataPublicacao(const TValoresDecreto& v) { return CamposCds::campo(v.dm.CdsAux, "DATAPUBLIDECRETO"); }
QString localPublicacao(const TValoresDecreto& v) { return CamposCds::campo(v.dm.CdsAux, "LOCALPUBLIDECRETO"); }
} // namespace Campos10

std::vector<TTabelaRegistro> Descrever(const TTabelaCampos<TValoresDecreto>& registro10)
{
    return {::Descrever(QStringLiteral("AOC"), QStringLiteral("10"), registro10)};
}

// A function's own static: the profile reads the tables while the program
// starts, in whatever order the files are initialised.
const TTabelaCampos<TValoresDecreto>& Registro10_Com_Publicacao()
{
    static const TTabelaCampos<TValoresDecreto> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Campos10::orgao},
        {.nome = "nroDecreto", .tipo = u"ST", .tamanho = 8, .valor = Campos10::numero},
        {.nome = "dataDecreto", .tipo = u"DS", .tamanho = 8, .valor = Campos10::data},
        {.nome = "dataPubliDecreto", .tipo = u"DS", .tamanho = 8, .valor = Campos10::dataPublicacao},
        {.nome = "localPubliDecreto", .tipo = u"ST", .tamanho = 1000, .valor = Campos10::localPublicacao},
    };
    return t;
}

const TTabelaCampos<TValoresDecreto>& Registro10_Sem_Publicacao()
{
    static const TTabelaCampos<TValoresDecreto> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Campos10::orgao},
        {.nome = "nroDecreto", .tipo = u"ST", .tamanho = 8, .valor = Campos10::numero},
        {.nome = "dataDecreto", .tipo = u"DS", .tamanho = 8, .valor = Campos10::data},
    };
    return t;
}

void Verificar_Publicacao(const TValoresDecreto& v)
{
    if (Campos10::dataPublicacao(v).trimmed().isEmpty())
        v.dm.Gravar_Log({QStringLiteral("(10) Data de Publicação não informada do DECRETO ") + v.decreto,
                         QStringLiteral("Não Informado!"),
                         QStringLiteral("Informar a data da publicação do decreto ") + v.decreto
                             + QStringLiteral(" no Modulo Contas > Despesa > Manutenção de Dotação!"),
                         false});
    if (Campos10::localPublicacao(v).trimmed().isEmpty())
        v.dm.Gravar_Log({QStringLiteral("(10) Local da Publicação não informada do DECRETO ") + v.decreto,
                         QStringLiteral("Não Informado!"),
                         QStringLiteral("Informar a local da publicação do decreto ") + v.decreto
                             + QStringLiteral(" no Modulo Contas > Despesa > Manutenção de Dotação!"),
                         false});
}

} // namespace AlteracoesOrcamentarias

void AlteracoesOrcamentarias::Gravar_Decretos(TModuloGerador& dm, const TRegras& regras)
{
    namespace A = AlteracoesOrcamentarias_;
    using CamposCds::campo;
    dm.Verificar_Decreto_Duplicado();
    A::abrirDecretos(dm, regras);
    if (regras.incorporadas && !dm.CdsAux.Eof())
        A::verificarIncorporadas(dm);

    // The details of a decree are picked by comparing here rather than by
    // a filter text, which a quote in a code would break: each detail set
    // looked up by decree (and origin, and origin code), in its order.
    using CamposCds::TLinhasPorChave;
    const auto porDecreto = [&dm](TClientDataSet& cds) {
        return TLinhasPorChave(cds, [&cds] { return campo(cds, "DECRETONUM"); });
    };
    const TLinhasPorChave tipos = porDecreto(dm.CdsAux1);
    const TLinhasPorChave leis = porDecreto(dm.CdsAux2);
    const TLinhasPorChave origens = porDecreto(dm.CdsAux3);
    const TLinhasPorChave suplementados(dm.CdsAux4, [&dm] {
        return TLinhasPorChave::chave({campo(dm.CdsAux4, "DECRETONUM"), campo(dm.CdsAux4, "ORIGEM").trimmed()});
    });
    const TLinhasPorChave reduzidos(dm.CdsAux5, [&dm] {
        return TLinhasPorChave::chave({campo(dm.CdsAux5, "DECRETONUM"), campo(dm.CdsAux5, "ORIGEM").trimmed(),
                                       campo(dm.CdsAux5, "CODORIGEM")});
    });
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        const QString decreto = campo(dm.CdsAux, "DECRETONUM");
        A::registro10(dm, decreto, regras);
        ++dm.Contador;

        QString tipoDecreto;
        for (const int linha : tipos.linhas(decreto)) {
            dm.CdsAux1.setRecNo(linha);
            tipoDecreto = campo(dm.CdsAux1, "TIPODECRETO");
            A::registro11(dm, decreto);
            ++dm.Contador;
        }

        if (regras.registro12) {
            for (const int linha : leis.linhas(decreto)) {
                dm.CdsAux2.setRecNo(linha);
                regras.registro12(dm, decreto, tipoDecreto);
                ++dm.Contador;
            }
        } else if (!A::semLei(tipoDecreto)) {
            for (const int linha : leis.linhas(decreto)) {
                dm.CdsAux2.setRecNo(linha);
                A::registro12(dm, decreto, regras.comTipo);
                ++dm.Contador;
            }
        }

        for (const int origem : origens.linhas(decreto)) {
            dm.CdsAux3.setRecNo(origem);
            const QString origemRec = campo(dm.CdsAux3, "ORIGEM").trimmed();
            A::registro13(dm, decreto, origemRec);
            ++dm.Contador;
            for (const int suplementado : suplementados.linhas(TLinhasPorChave::chave({decreto, origemRec}))) {
                dm.CdsAux4.setRecNo(suplementado);
                const QString codOrigem = campo(dm.CdsAux4, "CODORIGEM");
                A::registro14(dm, decreto, origemRec);
                ++dm.Contador;
                if (codOrigem.trimmed().isEmpty())
                    continue;
                for (const int reduzido : reduzidos.linhas(TLinhasPorChave::chave({decreto, origemRec, codOrigem}))) {
                    dm.CdsAux5.setRecNo(reduzido);
                    A::registro15(dm, decreto, origemRec);
                    ++dm.Contador;
                }
            }
        }
        dm.Proximo_Registro();
    }
    for (TClientDataSet* cds : {&dm.CdsAux1, &dm.CdsAux2, &dm.CdsAux3, &dm.CdsAux4, &dm.CdsAux5})
        cds->Close();
}

const char* const AlteracoesOrcamentarias::kTiposLei = "'LAO', 'LOA', 'AOP', 'LDO'";

QString AlteracoesOrcamentarias::Numero_Lei_Ou_Zero()
{
    return QStringLiteral("(SELECT CAST(COALESCE(NULLIF(p.numero, ''), '0') AS BIGINT) FROM pega_numero(a.lei) p)");
}

QString AlteracoesOrcamentarias::Numero_Lei_Dos_Digitos()
{
    return QStringLiteral("(SELECT CAST(NULLIF(p.numero, '') AS BIGINT) FROM pega_numero(a.lei) p)");
}

bool AlteracoesOrcamentarias::Tipo_Para_LAO_Ou_Sem_Lei(const QString& tipoLei)
{
    return tipoLei.isEmpty() || tipoLei == QLatin1String("LAO");
}

void AlteracoesOrcamentarias::Gravar_Arquivo(TModuloGerador& dm, const TRegras& regras)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    if (dm.FazPrefeitura)
        Gravar_Decretos(dm, regras);
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

std::vector<TRegraLida> AlteracoesOrcamentarias::Regras(const TRegras& regras)
{
    const QString p = QStringLiteral("arquivos/AM/AOC/AlteracoesOrcamentarias.h TRegras");
    const auto entre = [](const QString& v) { return QLatin1Char('"') + v + QLatin1Char('"'); };
    const auto consulta = [&](const char* nome, const QString& parte, const QString& sentenca) {
        return TRegraLida{p, QString::fromLatin1(nome), entre(parte), TTipoRegra::Consulta,
                          parte.isEmpty() ? QString() : sentenca};
    };
    using TFuncaoTipo = bool (*)(const QString&);
    const TFuncaoTipo* tipo = regras.comTipo.target<TFuncaoTipo>();
    const bool tipoDaPeca = tipo && *tipo == &Tipo_Para_LAO_Ou_Sem_Lei;
    return {
        consulta("decretos", regras.decretos, AlteracoesOrcamentarias_::sqlDecretos(regras)),
        consulta("numeroLei", regras.numeroLei, AlteracoesOrcamentarias_::sqlLeis(regras)),
        consulta("tiposLei", regras.tiposLei, AlteracoesOrcamentarias_::sqlLeis(regras)),
        TRegraLida{p, QStringLiteral("comTipo"),
                   tipoDaPeca ? QStringLiteral("Tipo_Para_LAO_Ou_Sem_Lei") : kRegraPropria, TTipoRegra::Escolha},
        Regra_Valor(p, "incorporadas", regras.incorporadas),
        TRegraLida{p, QStringLiteral("registro12"), regras.registro12 ? kRegraPropria : QStringLiteral("{}"),
                   TTipoRegra::Escolha},
        Regra_Valor(p, "leiComNumero", regras.leiComNumero),
    };
}
