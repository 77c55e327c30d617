// Small rules the 2026 writers share: the funding-source expression, the CO
// code a source accepts, the required-field rules of the revenue records,
// the transfer check of the 3237 accounts and the month's date helpers.
#include "generators/2026/TdmGERA2026.h"

#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/text/Regional.h"

#include <QStringList>

namespace Fragmentos_ {

// The court's table of the CO codes each funding source (its six digits
// after the first) may carry.
struct TRegraCO {
    const char* fontes;
    const char* cos;
};
const TRegraCO kRegrasCO[] = {
    {"543000,544000,545000,550000,572000,573000,574000,575000,599000,599003,599037,600004,601004,604000,605000,"
     "622000,633000,634000,635000,636000,659000,659002,659016,659017,659019,659026,659027,659028,659031,659032,"
     "659035,659038,659048,659050,660000,662000,669000,669017,669018,669019,669029,702000,703000,704000,705000,"
     "707000,708000,709000,710010,711000,711014,711015,712000,714000,715000,716000,717000,719000,720000,747000,"
     "747004,748000,749000,749012,750000,751000,752000,753000,754000,755000,756000,757000,758000,759000,759005,"
     "761000,799000,799006,804000,862000,869000,898000,899000,899004,899006,899020,899021,899022,899023,899024,"
     "899025,899030,899033,899034,899036,899039,899040,899041,899042,899043,899044,899045,899046,899047,899049,"
     "899051,899052,899053,899054,899055,899056,899057,899058,899059,899060,899061,899062,899063,899064,899065",
     "0000"},
    {"718000", "0000,1001"},
    {"502000", "0000,1001,1002,1010,1111,1121,2111,2121,5001"},
    {"500000", "0000,1001,1002,1010,1111,1121,2111,2121,5001"},
    {"501000", "0000,1010,1111,1121,2111,2121,5001"},
    {"541000,542000,546000", "0000,1070"},
    {"540000", "0000,1070,1071,1072"},
    {"800000", "0000,1111,1121"},
    {"721000,762000,802000", "0000,1111,1121,2111,2121"},
    {"801000", "0000,2111,2121"},
    {"570000,600000,601000,660000,700000,700007,700014,747014,759014", "0000,3110,3111,3120,3121,3130,3140,7000,7002"},
    {"631000", "0000,3110,3111,3120,3121,3130,3140,7000,7002"},
    {"665000", "0000,3110,3111,3120,3121,3210,3211,3220,3221,3130,3140,7000,7001,7002,7003"},
    {"551000,552000,553000,569000,602000,603000", "0000,3110,3120,3130,3140,7000"},
    {"571000,632000,701000,701015,748015,749014,749015,759015", "0000,3210,3211,3220,3221,7001,7003"},
    {"576000,576001,621000,661000", "0000,3210,3220,7001"},
    {"503000", "3101"},
    {"706000", "3110,3111"},
    {"710000", "3210,3211,3220,3221"},
};

bool lista_tem(const char* lista, const QString& codigo)
{
    return QString::fromLatin1(lista).split(QLatin1Char(',')).contains(codigo);
}

// The agreements' funding sources. The court's code is 1575000: a six-digit
// entry could never equal a seven-digit source.
const char* const kFontesConvenio[] = {"1570000", "1631000", "1700000", "1665000", "1700007", "1571000", "1572000",
                                       "1575000", "1632000", "1633000", "1636000", "1701000", "1702000", "1703000"};
const char* const kFontesOperacaoCredito[] = {"1574000", "1634000", "1754000", "1754000"};

// " (X.foninduso || SUBSTRING(X.fongrupo ...) || SUBSTRING(X.foncodigo ...) IN  ('a', 'b')) "
template <size_t N>
QString fonte_na_lista(const QString& alias, const char* const (&fontes)[N])
{
    QStringList itens;
    for (const char* f : fontes)
        itens << QLatin1Char('\'') + QString::fromLatin1(f) + QLatin1Char('\'');
    return QStringLiteral(" (") + alias + QStringLiteral(".foninduso || SUBSTRING(") + alias
           + QStringLiteral(".fongrupo FROM 1 FOR 3) || SUBSTRING(") + alias + QStringLiteral(".foncodigo FROM 1 FOR 3) IN ")
           + QStringLiteral(" (") + itens.join(QStringLiteral(", ")) + QStringLiteral(")) ");
}

template <size_t N>
bool fonte_listada(const QString& fonte, const char* const (&fontes)[N])
{
    for (const char* f : fontes)
        if (fonte == QLatin1String(f))
            return true;
    return false;
}

// "occurs in the text", as the month lists are written; an empty month
// occurs nowhere.
bool ocorre(const QString& parte, const char* texto)
{
    return !parte.isEmpty() && QString::fromLatin1(texto).contains(parte);
}

} // namespace Fragmentos_

QString TdmGERA2026::SQL_Fonte_Recurso(const QString& alias, bool segundaParte, const QString& ano) const
{
    const int exercicio = (ano.isEmpty() ? AnoAtu : ano).toInt();
    if (exercicio > 2022) {
        const QString a = alias + QLatin1Char('.');
        if (segundaParte)
            return QStringLiteral(" SUBSTRING(") + a + QStringLiteral("fri from 1 for 1) || ")
                   + QStringLiteral(" SUBSTRING(") + a + QStringLiteral("frg from 1 for 3) || SUBSTRING(") + a
                   + QStringLiteral("frc from 1 for 3)  ");
        return QStringLiteral(" SUBSTRING(") + a + QStringLiteral("foninduso from 1 for 1) || ")
               + QStringLiteral(" SUBSTRING(") + a + QStringLiteral("fongrupo from 1 for 3) || SUBSTRING(") + a
               + QStringLiteral("foncodigo from 1 for 3)  ");
    }
    return QStringLiteral(" SUBSTRING(") + alias + (segundaParte ? QStringLiteral(".frc") : QStringLiteral(".foncodigo"))
           + QStringLiteral(" from 2 for 1) || ") + QStringLiteral(" SUBSTRING(") + alias
           + QStringLiteral(".vingrupo from 2 for 2) ");
}

QString TdmGERA2026::Validar_CO_Fonte(const QString& fonte, const QString& co)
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
    for (const Fragmentos_::TRegraCO& r : Fragmentos_::kRegrasCO)
        if (Fragmentos_::lista_tem(r.fontes, seis) && Fragmentos_::lista_tem(r.cos, codigo))
            return codigo;
    return QStringLiteral("0000");
}

QString TdmGERA2026::SQL_Receita_RPPS(const QString& alias)
{
    return QStringLiteral(" (") + alias + QStringLiteral(".CODRENUMERO LIKE '1215%') OR (") + alias
           + QStringLiteral(".CODRENUMERO LIKE '7215%') ");
}

bool TdmGERA2026::Obrigatorio_Receita_RPPS(const QString& natureza, QString& mensagem)
{
    mensagem = QStringLiteral("OBRIGATÓRIO PARA NATUREZA DE RECEITA INICIADA EM \"1215\" OU \"7215\".");
    return natureza.startsWith(QLatin1String("1215")) || natureza.startsWith(QLatin1String("7215"));
}

QString TdmGERA2026::SQL_Fonte_Convenio(const QString& alias)
{
    return Fragmentos_::fonte_na_lista(alias, Fragmentos_::kFontesConvenio);
}

bool TdmGERA2026::Obrigatorio_Fonte_Convenio(const QString& fonte, QString& mensagem)
{
    mensagem = QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 1570000, 1631000, 1700000, 1665000, 1700007, "
                              "1571000, 1572000, 1575000, 1632000, 1633000, 1636000, 1701000, 1702000, 1703000");
    return Fragmentos_::fonte_listada(fonte, Fragmentos_::kFontesConvenio);
}

QString TdmGERA2026::SQL_Fonte_OperacaoCredito(const QString& alias)
{
    return Fragmentos_::fonte_na_lista(alias, Fragmentos_::kFontesOperacaoCredito);
}

bool TdmGERA2026::Obrigatorio_Fonte_OperacaoCredito(const QString& fonte, QString& mensagem)
{
    mensagem = QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 1.574.000, 1.634.000, 1.754.000, 1.754.000");
    return Fragmentos_::fonte_listada(fonte, Fragmentos_::kFontesOperacaoCredito);
}

int TdmGERA2026::Ultimo_Dia_Mes(const QString& data)
{
    const QString d = data.size() == 5 || data.size() == 7 ? QStringLiteral("01/") + data : data;
    const QString mes = d.mid(3, 2);
    if (Fragmentos_::ocorre(mes, "04,06,09,11"))
        return 30;
    if (mes == QLatin1String("02"))
        return Ano_Bissexto(d.size() == 8 ? d.mid(6, 2) : d.mid(8, 2)) ? 29 : 28;
    return 31;
}

bool TdmGERA2026::Ano_Bissexto(const QString& ano)
{
    int valor = Regional::StrToInt(ano);
    if (valor < 100 && ano.trimmed().size() < 3)
        valor += valor < 20 ? 2000 : 1900;
    return valor % 4 == 0;
}

QString TdmGERA2026::Zeros_Esquerda(int valor, int largura)
{
    return QString::number(valor).rightJustified(largura, QLatin1Char('0')).right(largura);
}

QString TdmGERA2026::Dias_Mes_Texto(const QString& mes) const
{
    const QString m = mes.trimmed();
    if (Fragmentos_::ocorre(m, "01, 03, 05, 07, 08, 10, 12"))
        return QStringLiteral("31");
    if (Fragmentos_::ocorre(m, "04, 06, 09, 11"))
        return QStringLiteral("30");
    if (m == QLatin1String("02"))
        return Ano_Bissexto(AnoAtu) ? QStringLiteral("29") : QStringLiteral("28");
    return QString();
}

QString TdmGERA2026::Escolher_Texto(bool escolha, const QString& seVerdade, const QString& seFalso)
{
    return escolha ? seVerdade : seFalso;
}

void TdmGERA2026::Verificar_Duodecimo(const QString& tipo)
{
    QString sql = QStringLiteral(
                      "SELECT CAST('RECDIS' AS VARCHAR(14)) AS ORIGEM, recdis.empresa, receit.ficha, "
                      "receit.DTLAN AS DATA, receit.VAREC AS VALOR, SUBSTRING(receit.HISTO FROM 1 FOR 100) AS TEXTO "
                      "FROM receit JOIN recdis ON recdis.PK_RECDIS = receit.FK_FICHA "
                      "WHERE recdis.empresa = :EMPRESA AND recdis.balco LIKE '3237%' ")
                  + SQL_Da_Base(QStringLiteral("recdis"))
                  + QStringLiteral("AND NOT EXISTS (SELECT 1 FROM TRANSFENTIDADE t WHERE t.FK_RECDIS = recdis.PK_RECDIS) "
                                   "UNION ALL "
                                   "SELECT CAST('DESDIS' AS VARCHAR(14)), desdis.empresa, despes.ficha, despes.datae, "
                                   "despes.vadem, SUBSTRING(despes.PRODU FROM 1 FOR 100) "
                                   "FROM despes JOIN desdis ON desdis.PK_DESDIS = despes.FK_DESDIS "
                                   "WHERE desdis.empresa = :EMPRESA AND desdis.BALCO LIKE '3237%' ")
                  + SQL_Da_Base(QStringLiteral("desdis"))
                  + QStringLiteral("AND NOT EXISTS (SELECT 1 FROM TRANSFENTIDADE t WHERE t.FK_DESDIS = desdis.PK_DESDIS) ");
    if (tipo == QLatin1String("BALANCETE"))
        sql += QStringLiteral("UNION ALL "
                              "SELECT CAST('TRANSFENTIDADE' AS VARCHAR(14)), recdis.empresa, recdis.ficha, t.DTLAN, "
                              "t.valor, SUBSTRING(t.HISTO FROM 1 FOR 100) "
                              "FROM TRANSFENTIDADE t JOIN recdis ON recdis.PK_RECDIS = t.FK_RECDIS "
                              "WHERE recdis.empresa = :EMPRESA AND recdis.balco LIKE '3237%' ")
               + SQL_Da_Base(QStringLiteral("recdis"))
               + QStringLiteral("AND (t.entidadeorigem IS NULL OR t.entidadedestino IS NULL "
                                "OR COALESCE(t.entidadeorigem, 0) = COALESCE(t.entidadedestino, 0)) ");
    Para_Cada_Linha(sql, {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}}, [this] {
        const bool transferencia = Aux8(QStringLiteral("ORIGEM")) == QLatin1String("TRANSFENTIDADE");
        Gravar_Log({QStringLiteral("Repasse Financeiro - Duodécimo Inconsistente!"), Descricao_Padrao(),
                    QStringLiteral("Verificar o repasse, Ficha: ") + Aux8(QStringLiteral("FICHA")) + QStringLiteral(" - ")
                        + Aux8(QStringLiteral("DATA")) + QStringLiteral(" - R$: ") + Aux8(QStringLiteral("VALOR"))
                        + QStringLiteral(" - ") + Aux8(QStringLiteral("TEXTO"))
                        + (transferencia ? QStringLiteral(" (tentar excluir refazer o lançamento conforme o caso)")
                                         : QString()),
                    false});
    });
    CdsAux8.Close();
}
