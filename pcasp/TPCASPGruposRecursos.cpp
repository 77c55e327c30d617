// The resource-group pickers of budget-execution reports and the SQL
// conditions of the groups chosen.
#include "pcasp/TPCASP.h"
#include "platform/base/Exception.h"

#include <QRegularExpression>

namespace TPCASPGruposRecursos_ {

// The alias and its dot; nothing for a blank alias. An alias is a plain SQL
// name: anything else is refused rather than written into the statement.
QString prefixo(const QString& alias)
{
    const QString a = alias.trimmed();
    if (a.isEmpty())
        return QString();
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!identificador.match(a).hasMatch())
        throw Exception(QStringLiteral("Apelido de tabela inválido: \"%1\"").arg(alias));
    return a + QLatin1Char('.');
}

QString junta(const QString& texto, const QString& condicao)
{
    if (condicao.isEmpty())
        return texto;
    return texto.trimmed().isEmpty() ? condicao : texto + QStringLiteral(" OR ") + condicao;
}

// (P.col LIKE 'a' OR P.col LIKE 'b' ...)
QString comoUm(const QString& p, const QString& coluna, std::initializer_list<const char*> padroes)
{
    QStringList partes;
    for (const char* s : padroes)
        partes += p + coluna + QStringLiteral(" LIKE '") + QString::fromLatin1(s) + QLatin1Char('\'');
    return QLatin1Char('(') + partes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString covid(const QString& p)
{
    return QStringLiteral("exists (select z.vingrupo from vincodigo z where z.vingrupo = ") + p
           + QStringLiteral("vingrupo and z.vincodigo = ") + p
           + QStringLiteral("vincodigo and upper(filtropadrao) = 'COVID19')");
}

QString eventoCovid(const QString& b)
{
    return QStringLiteral("exists(select z.evgrupo from evcodigo z where z.evgrupo = ") + b
           + QStringLiteral("evgrupo and z.evcodigo = ") + b
           + QStringLiteral("evcodigo and upper(z.filtropadrao) = 'COVID19')");
}

QString fonteCovid(const QString& codigo)
{
    return QStringLiteral("exists(select first 1 xf.fonro from fonro xf where xf.fonro = (") + codigo
           + QStringLiteral(") and xf.filtropadrao = 'COVID19')");
}

QString largo2022(const QString& condicao, const QString& p, int ano)
{
    if (ano < 2022)
        return condicao;
    return QLatin1Char('(') + condicao + QStringLiteral(") OR ") + p + QStringLiteral("FONTE_STN LIKE '_.602%' OR ") + p
           + QStringLiteral("FONTE_STN LIKE '_.603%'");
}

// The COVID-19 condition of the first two pickers.
QString condicaoCovid(const QString& estado, const QString& alias, int ano, bool porAliasEmBranco)
{
    const QString p = prefixo(alias);
    const bool comAlias = !alias.trimmed().isEmpty() || !porAliasEmBranco;
    QString c;
    if (estado == QLatin1String("MT") && comAlias)
        c = p + QStringLiteral("FONRO IN (72000,73000,74000,75000,76000,77000,80000)");
    else if (estado == QLatin1String("RS") && comAlias)
        c = p + QStringLiteral("FONRO IN (3140,3150,3160)");
    else if (estado == QLatin1String("SP"))
        c = covid(p) + QStringLiteral(" OR ") + p + QStringLiteral("vingrupo = '312'");
    else if (estado == QLatin1String("RN"))
        c = covid(p) + QStringLiteral(" OR ") + p + QStringLiteral("FONCODIGO = '919'");
    else
        c = covid(p);
    return largo2022(c, p, ano);
}

QString tresFontes(const QString& p, const char* a, const char* b, const char* c)
{
    return QStringLiteral("((") + p + QStringLiteral("FONTE_STN LIKE '") + QString::fromLatin1(a)
           + QStringLiteral("') OR (") + p + QStringLiteral("FONTE_STN LIKE '") + QString::fromLatin1(b)
           + QStringLiteral("') OR (") + p + QStringLiteral("FONTE_STN LIKE '") + QString::fromLatin1(c)
           + QStringLiteral("'))");
}

// ---- the blocks of the national-source picker

QString programas(const QString& p, const QString& cf)
{
    return QLatin1Char('(') + p + cf + QStringLiteral(" LIKE '12.365%' OR ") + p + cf
           + QStringLiteral(" LIKE '12.367%' or ") + p + cf + QStringLiteral(" LIKE '12.368%' or ") + p + cf
           + QStringLiteral(" LIKE '12.122%' or ") + p + cf + QStringLiteral(" LIKE '12.272%')");
}

QString estagio(int grupo, const QString& p, const QString& cf)
{
    switch (grupo % 3) {
    case 0: // creche
        return programas(p, cf) + QStringLiteral(" AND (") + p + QStringLiteral("TIPO_KWIM IN ('CR'))");
    case 1: // pré-escola
        return programas(p, cf) + QStringLiteral(" AND (") + p + QStringLiteral("TIPO_KWIM IN ('PE'))");
    default: // ensino fundamental
        return QLatin1Char('(') + p + cf + QStringLiteral(" LIKE '12.361%' OR ") + p + cf
               + QStringLiteral(" LIKE '12.366%') OR ((") + p + cf + QStringLiteral(" LIKE '12.367%' or ") + p + cf
               + QStringLiteral(" LIKE '12.368%' or ") + p + cf + QStringLiteral(" LIKE '12.122%' or ") + p + cf
               + QStringLiteral(" LIKE '12.272%') and ") + p + QStringLiteral("TIPO_KWIM = 'EF')");
    }
}

QString fonteMDE(const QString& p, int ano)
{
    if (ano >= 2022)
        return tresFontes(p, "_.500%", "_.502%", "_.503%") + QStringLiteral(" AND COALESCE(") + p
               + QStringLiteral("COMPFR_STN,0) = 1001");
    return QLatin1Char('(') + p + QStringLiteral("FONTE_STN LIKE '") + (ano >= 2020 ? QStringLiteral("1.111%") : QStringLiteral("_.111%"))
           + QStringLiteral("') OR (") + p + QStringLiteral("FONTE_STN LIKE '_.001%' AND ") + p
           + QStringLiteral("TIPO_MSC = 'ED')");
}

QString fonteF70(const QString& p, int ano)
{
    if (ano >= 2022)
        return QLatin1Char('(') + p + QStringLiteral("FONTE_STN LIKE '_.54%') AND COALESCE(") + p
               + QStringLiteral("COMPFR_STN,0) = 1070");
    if (ano == 2021)
        return comoUm(p, QStringLiteral("FONTE_STN"),
                      {"_.112%", "_.114%", "_.116.0060%", "_.117.0060%", "_.118%", "_.129.0060%"});
    return comoUm(p, QStringLiteral("FONTE_STN"), {"_.112%", "_.114%", "_.116.0060%", "_.117.0060%"});
}

QString fonteF30(const QString& p, int ano, int grupo)
{
    if (ano >= 2022) {
        if (grupo == 9)
            return p + QStringLiteral("FONTE_STN LIKE '_.54%' AND COALESCE(") + p
                   + QStringLiteral("COMPFR_STN,0) <> 1070");
        return QLatin1Char('(') + p + QStringLiteral("FONTE_STN LIKE '_.54%') AND COALESCE(") + p
               + QStringLiteral("COMPFR_STN,0) = 0");
    }
    if (ano == 2021)
        return comoUm(p, QStringLiteral("FONTE_STN"),
                      {"_.113%", "_.115%", "_.116.0040%", "_.117.0040%", "_.119%", "_.129.0040%"});
    return comoUm(p, QStringLiteral("FONTE_STN"), {"_.113%", "_.115%", "_.116.0040%", "_.117.0040%"});
}

QString fonteEnsino(int grupo, const QString& p, int ano)
{
    if (grupo <= 2)
        return fonteMDE(p, ano);
    if (grupo <= 6)
        return fonteF70(p, ano);
    return fonteF30(p, ano, grupo);
}

// The sources bound to education (group 3).
QString vinculadasEnsino(const QString& p, int ano, bool comUltima)
{
    if (ano >= 2022) {
        QString r = comoUm(p, QStringLiteral("FONTE_STN"),
                           {"_.550%", "_.551%", "_.552%", "_.553%", "_.569%", "_.570%", "_.571%", "_.572%", "_.573%",
                            "_.574%", "_.575%", "_.576%", "_.599%"});
        r.chop(1);
        return r + QStringLiteral(" OR (") + tresFontes(p, "_.500%", "_.502%", "_.503%") + QStringLiteral(" AND COALESCE(")
               + p + QStringLiteral("COMPFR_STN,0) = 0))");
    }
    QString r = comoUm(p, QStringLiteral("FONTE_STN"),
                       {"_.120%", "_.121%", "_.122%", "_.272%", "_.123%", "_.124%", "_.125%", "_.130%", "_.140%", "_.150%",
                        "_.190%"});
    if (!comUltima)
        return r;
    r.chop(1);
    return r + QStringLiteral(" OR (") + p + QStringLiteral("FONTE_STN LIKE '_.001%' AND COALESCE(") + p
           + QStringLiteral("TIPO_MSC,'N') = 'N'))");
}

QString saudeProprios(const QString& p, int ano)
{
    if (ano >= 2022)
        return QStringLiteral("((") + p + QStringLiteral("fonte_stn like '1.500%') or (") + p
               + QStringLiteral("fonte_stn like '1.502%') or (") + p + QStringLiteral("fonte_stn like '1.503%')) AND COALESCE(")
               + p + QStringLiteral("COMPFR_STN,0) = 1002");
    const QString c = ano >= 2020 ? QStringLiteral("1") : QStringLiteral("_");
    return p + QStringLiteral("fonte_stn like '") + c + QStringLiteral(".211%' or (") + p + QStringLiteral("fonte_stn like '")
           + c + QStringLiteral(".001%' and ") + p + QStringLiteral("tipo_msc = 'SD')");
}

QString saudeVinculadas(const QString& p, int ano, bool anterior)
{
    auto likes = [&](std::initializer_list<const char*> l) {
        QStringList partes;
        for (const char* s : l)
            partes += p + QStringLiteral("fonte_stn like '") + QString::fromLatin1(s) + QLatin1Char('\'');
        return partes.join(QStringLiteral(" or "));
    };
    if (ano >= 2022) {
        const QString segunda = anterior ? QStringLiteral("((") + p + QStringLiteral("fonte_stn like '_.500%') OR (") + p
                                               + QStringLiteral("fonte_stn like '_.502%') OR (") + p
                                               + QStringLiteral("fonte_stn like '_.503%'))")
                                         : QStringLiteral("((") + p + QStringLiteral("fonte_stn like '_.500%') OR (") + p
                                               + QStringLiteral("fonte_stn like '_.502%'))");
        const QString terceira = anterior ? QStringLiteral("((") + p + QStringLiteral("fonte_stn like '2.500%') OR (") + p
                                                + QStringLiteral("fonte_stn like '_.502%') OR (") + p
                                                + QStringLiteral("fonte_stn like '_.503%'))")
                                          : QStringLiteral("((") + p + QStringLiteral("fonte_stn like '2.500%') OR (") + p
                                                + QStringLiteral("fonte_stn like '2.502%'))");
        return likes({"_.600%", "_.601%", "_.602%", "_.603%", "_.621%", "_.622%", "_.631%", "_.632%", "_.633%", "_.634%",
                      "_.635%", "_.636%", "_.659%", "_.707%", "_.604%"})
               + QStringLiteral(" or (") + segunda + QStringLiteral(" and coalesce(") + p
               + QStringLiteral("COMPFR_STN, 0) = 0) or (") + terceira + QStringLiteral(" and coalesce(") + p
               + QStringLiteral("COMPFR_STN, 0) = 1002)");
    }
    const QString nove =
        likes({"_.212%", "_.213%", "_.214%", "_.215%", "_.220%", "_.230%", "_.240%", "_.250%", "_.290%"});
    if (ano < 2020)
        return nove;
    QString r = nove + QStringLiteral(" or (") + p + QStringLiteral("fonte_stn like '_.001%' and coalesce(") + p
                + QStringLiteral("tipo_msc, 'N') = 'N') or ") + p + QStringLiteral("fonte_stn like '2.211%'");
    if (!anterior)
        r += QStringLiteral(" or ") + p + QStringLiteral("fonte_stn like '_.560%'");
    return r + QStringLiteral(" or (") + p + QStringLiteral("fonte_stn like '2.001%' and coalesce(") + p
           + QStringLiteral("tipo_msc, 'N') = 'SD')");
}

QString naoVinculado(const QString& p, int ano)
{
    if (ano >= 2022)
        return QLatin1Char('(') + p + QStringLiteral("fonte_stn like '_.50_%' OR ") + p
               + QStringLiteral("fonte_stn like '_.880%') and coalesce(") + p + QStringLiteral("compfr_stn, '0') = '0'");
    return QLatin1Char('(') + p + QStringLiteral("fonte_stn like '_.001%' OR ") + p
           + QStringLiteral("fonte_stn like '_.090%' OR ") + p + QStringLiteral("fonte_stn like '_.910%') and coalesce(")
           + p + QStringLiteral("tipo_msc, 'N') = 'N'");
}

// The condition on the current rows, on the carried-over rows, or both joined by OR.
QString partes(const QString& atual, const QString& anterior)
{
    if (atual.isEmpty())
        return anterior;
    if (anterior.isEmpty())
        return atual;
    return QLatin1Char('(') + atual + QStringLiteral(") OR (") + anterior + QLatin1Char(')');
}

QList<int> escolhidos(const TListaGrupos& Lista, bool aceitaNumeros, const QStringList& legendas)
{
    QList<int> r;
    if (IListaGrupos* const* lista = std::get_if<IListaGrupos*>(&Lista)) {
        if (*lista)
            r = (*lista)->Escolhidos();
    } else if (const QList<int>* const* numeros = std::get_if<const QList<int>*>(&Lista)) {
        if (aceitaNumeros && *numeros)
            for (int n : **numeros) {
                const int grupo = n & 0xFF;
                if (grupo < legendas.size())
                    r << grupo;
            }
    }
    return r;
}

void preencheLista(const TListaGrupos& Lista, const QStringList& legendas)
{
    if (IListaGrupos* const* lista = std::get_if<IListaGrupos*>(&Lista))
        if (*lista)
            (*lista)->Preenche(legendas);
}

QString entreParenteses(const QString& texto)
{
    return texto.trimmed().isEmpty() ? QString() : QLatin1Char('(') + texto + QLatin1Char(')');
}

} // namespace TPCASPGruposRecursos_

QStringList TPCASP::GruposCovidEmendas()
{
    return {QStringLiteral("COVID-19"), QStringLiteral("Transf.União Emenda Parlam. individual"),
            QStringLiteral("Transf.União Emenda Parlam. bancada")};
}

QStringList TPCASP::GruposEnsinoSaude()
{
    return {QStringLiteral("Ensino R.Próprios (25%)"), QStringLiteral("Ensino Vinculado (100%)"),
            QStringLiteral("Fundeb Magistério"),       QStringLiteral("Fundeb Outros"),
            QStringLiteral("COVID-19"),                QStringLiteral("Saúde R.Próprios (15%)"),
            QStringLiteral("Saúde Vínculado (100%)"),  QStringLiteral("Recurso não Vinculado")};
}

QStringList TPCASP::GruposFonteSTN()
{
    return {QStringLiteral("Ensino Infantil - Creche (R.Próprios-25%)"),
            QStringLiteral("Ensino Infantil - Pré-Escola (R.Próprios-25%)"),
            QStringLiteral("Ensino Fundamental (R.Próprios-25%)"),
            QStringLiteral("Ensino Vinculado (100%)"),
            QStringLiteral("Fundeb Prof. Educação Básica - Infantil - Creche"),
            QStringLiteral("Fundeb Prof. Educação Básica - Infantil - Pré-Escola"),
            QStringLiteral("Fundeb Prof .Educação Básica - Fundamental"),
            QStringLiteral("Fundeb Outros - Infantil - Creche"),
            QStringLiteral("Fundeb Outros - Infantil - Pré-Escola"),
            QStringLiteral("Fundeb Outros - Fundamental"),
            QStringLiteral("COVID-19"),
            QStringLiteral("Saúde (R.Próprios-15%)"),
            QStringLiteral("Saúde Vínculado(100%)"),
            QStringLiteral("Recurso não Vinculado"),
            QStringLiteral("Transf.União Emenda Parlam. individual"),
            QStringLiteral("Transf.União Emenda Parlam. bancada")};
}

QString TPCASP::condicaoCovidEmendas(const QString& Alias, int Grupo) const
{
    const QString p = TPCASPGruposRecursos_::prefixo(Alias);
    switch (Grupo) {
    case 0: return TPCASPGruposRecursos_::entreParenteses(TPCASPGruposRecursos_::condicaoCovid(FEstado, Alias, exercicio(), true));
    case 1: return QLatin1Char('(') + p + QStringLiteral("compfr_stn = '3110')");
    case 2: return QLatin1Char('(') + p + QStringLiteral("compfr_stn = '3120')");
    default: return QString();
    }
}

QString TPCASP::condicaoEnsinoSaude(const QString& Alias, int Grupo) const
{
    if (Grupo < 0 || Grupo > 7)
        return QString();
    const QString p = TPCASPGruposRecursos_::prefixo(Alias);
    const int ano = exercicio();
    const QString fs = QStringLiteral("FONTE_STN");
    QString c;
    switch (Grupo) {
    case 0:
        c = ano >= 2022 ? TPCASPGruposRecursos_::tresFontes(p, "_.500%", "_.502%", "_.503%") + QStringLiteral(" AND ") + p
                              + QStringLiteral("COMPFR_STN = '1001'")
                        : QLatin1Char('(') + p + QStringLiteral("FONTE_STN LIKE '_.111%') OR (") + p
                              + QStringLiteral("FONTE_STN LIKE '_.001%' AND ") + p + QStringLiteral("TIPO_MSC = 'ED')");
        break;
    case 1:
        c = ano >= 2022 ? TPCASPGruposRecursos_::comoUm(p, fs,
                                 {"_.550%", "_.551%", "_.552%", "_.553%", "_.569%", "_.570%", "_.571%", "_.572%",
                                  "_.574%", "_.573%", "_.599%"})
                        : TPCASPGruposRecursos_::comoUm(p, fs,
                                 {"_.120%", "_.121%", "_.122%", "_.123%", "_.124%", "_.125%", "_.130%", "_.140%",
                                  "_.150%", "_.190%"});
        break;
    case 2:
        if (ano >= 2022)
            c = p + QStringLiteral("FONTE_STN LIKE '_.54%' AND ") + p + QStringLiteral("COMPFR_STN = '1070'");
        else
            c = TPCASPGruposRecursos_::fonteF70(p, ano);
        break;
    case 3:
        if (ano >= 2022)
            c = p + QStringLiteral("FONTE_STN LIKE '_.54%' AND COALESCE(") + p + QStringLiteral("COMPFR_STN,0) <> 1070");
        else
            c = TPCASPGruposRecursos_::fonteF30(p, ano, 3);
        break;
    case 4: c = TPCASPGruposRecursos_::condicaoCovid(FEstado, Alias, ano, false); break;
    case 5:
        if (ano >= 2022)
            c = TPCASPGruposRecursos_::tresFontes(p, "1.500%", "1.502%", "1.503%") + QStringLiteral(" AND COALESCE(") + p
                + QStringLiteral("COMPFR_STN,0) = 1002");
        else
            c = QLatin1Char('(') + p + QStringLiteral("fonte_stn like '") + (ano >= 2020 ? QStringLiteral("1") : QStringLiteral("_"))
                + QStringLiteral(".211%') or (") + p + QStringLiteral("fonte_stn like '")
                + (ano >= 2020 ? QStringLiteral("1") : QStringLiteral("_")) + QStringLiteral(".001%' and ") + p
                + QStringLiteral("tipo_msc = 'SD')");
        break;
    case 6:
        if (ano >= 2022) {
            c = TPCASPGruposRecursos_::comoUm(p, QStringLiteral("fonte_stn"),
                       {"_.622%", "_.621%", "_.600%", "_.601%", "_.631%", "_.632%", "_.633%", "_.634%", "_.635%", "_.659%",
                        "_.707%"});
            c.chop(1);
            c += QStringLiteral(" OR (") + TPCASPGruposRecursos_::tresFontes(p, "2.500%", "2.502%", "2.503%") + QStringLiteral(" and coalesce(") + p
                 + QStringLiteral("COMPFR_STN, '0') = '1002'))");
        } else if (ano >= 2020) {
            c = TPCASPGruposRecursos_::comoUm(p, QStringLiteral("fonte_stn"),
                       {"_.212%", "_.213%", "_.214%", "_.215%", "_.220%", "_.230%", "_.240%", "_.250%", "_.290%", "2.211%",
                        "_.560%"});
            c.chop(1);
            c += QStringLiteral(" OR (") + p + QStringLiteral("fonte_stn like '2.001%' and coalesce(") + p
                 + QStringLiteral("tipo_msc, 'N') = 'SD'))");
        } else {
            c = TPCASPGruposRecursos_::comoUm(p, QStringLiteral("fonte_stn"),
                       {"_.212%", "_.213%", "_.214%", "_.215%", "_.220%", "_.230%", "_.240%", "_.250%", "_.290%"});
        }
        break;
    case 7:
        c = p + QStringLiteral("CONTA IS NOT NULL and ")
            + (ano >= 2022 ? QLatin1Char('(') + p + QStringLiteral("fonte_stn like '_.50_%' OR ") + p
                                 + QStringLiteral("fonte_stn like '_.880%') and coalesce(") + p
                                 + QStringLiteral("compfr_stn, '0') = '0'")
                           : QLatin1Char('(') + p + QStringLiteral("fonte_stn like '_.001%' OR ") + p
                                 + QStringLiteral("fonte_stn like '_.090%' OR ") + p
                                 + QStringLiteral("fonte_stn like '_.910%') and coalesce(") + p
                                 + QStringLiteral("tipo_msc, 'N') = 'N'"));
        break;
    }
    return TPCASPGruposRecursos_::entreParenteses(c);
}

QString TPCASP::condicaoFonteSTN(const QString& Alias, const QString& Alias2, int Grupo) const
{
    if (Grupo < 0 || Grupo > 15)
        return QString();
    const bool temA = !Alias.trimmed().isEmpty();
    const bool temB = !Alias2.trimmed().isEmpty();
    const QString a = TPCASPGruposRecursos_::prefixo(Alias);
    const QString b = TPCASPGruposRecursos_::prefixo(Alias2);
    const int ano = exercicio();
    const QString conta = a + QStringLiteral("BALCO LIKE '3211%'");
    QString atual, anterior;

    if (Grupo <= 9 && Grupo != 3) {
        const int etapa = Grupo <= 2 ? Grupo : (Grupo - 4) % 3 == 0 ? 0 : (Grupo - 4) % 3 == 1 ? 1 : 2;
        if (temA)
            atual = QLatin1Char('(') + TPCASPGruposRecursos_::estagio(etapa, a, QStringLiteral("CFPRO")) + QStringLiteral(") AND (")
                    + TPCASPGruposRecursos_::fonteEnsino(Grupo, a, ano) + QLatin1Char(')');
        if (temB)
            anterior = QLatin1Char('(') + conta + QStringLiteral(") AND (") + TPCASPGruposRecursos_::estagio(etapa, b, QStringLiteral("CFPRO_ANT"))
                       + QStringLiteral(") AND (") + TPCASPGruposRecursos_::fonteEnsino(Grupo, b, ano) + QLatin1Char(')');
        return TPCASPGruposRecursos_::entreParenteses(TPCASPGruposRecursos_::partes(atual, anterior));
    }
    switch (Grupo) {
    case 3:
        if (ano >= 2021) {
            auto parte = [&](const QString& p, const QString& funcao, const QString& subfuncao) {
                return QLatin1Char('(') + funcao + QStringLiteral(" AND ") + subfuncao
                       + QStringLiteral(" IN ('365','367','368','122','272','306') AND ") + p
                       + QStringLiteral("TIPO_KWIM IN ('CR', 'PE', 'EF') AND (") + TPCASPGruposRecursos_::vinculadasEnsino(p, ano, true)
                       + QStringLiteral(")) OR (") + funcao + QStringLiteral(" AND ") + subfuncao
                       + QStringLiteral(" IN ('362','363','364')) OR (") + funcao + QStringLiteral(" AND ") + subfuncao
                       + QStringLiteral(" IN ('122','272','306') AND ") + p
                       + QStringLiteral("TIPO_KWIM IN ('EM', 'ES', 'EP'))");
            };
            if (temA)
                atual = parte(a, a + QStringLiteral("FUNCAO = '12'"), a + QStringLiteral("SUBFUNCAO"));
            if (temB)
                anterior = parte(b, b + QStringLiteral("CFPRO_ANT LIKE '12%'"),
                                 QStringLiteral("SUBSTRING(") + b + QStringLiteral("CFPRO_ANT FROM 4 FOR 3)"));
        } else if (ano == 2020) {
            if (temA)
                atual = QLatin1Char('(') + a + QStringLiteral("FUNCAO = '12' AND ") + TPCASPGruposRecursos_::vinculadasEnsino(a, 2021, false)
                        + QStringLiteral(") OR (") + a + QStringLiteral("FUNCAO = '12' AND ") + a
                        + QStringLiteral("SUBFUNCAO NOT IN ('361','365','366','367','368','122','272') AND (") + a
                        + QStringLiteral("FONTE_STN LIKE '1.111%')) OR (") + a + QStringLiteral("FONTE_STN LIKE '1.001%' AND ")
                        + a + QStringLiteral("TIPO_MSC = 'ED')");
            if (temB)
                anterior = QLatin1Char('(') + conta + QStringLiteral(" AND ") + b + QStringLiteral("CFPRO_ANT LIKE '12%' AND ")
                           + TPCASPGruposRecursos_::vinculadasEnsino(b, 2021, false) + QStringLiteral(") OR (") + b
                           + QStringLiteral("CFPRO_ANT LIKE '12%' AND SUBSTRING(") + b
                           + QStringLiteral("CFPRO_ANT FROM 4 FOR 3) NOT IN ('361','365','366','367','368','122','272') AND (")
                           + b + QStringLiteral("FONTE_STN LIKE '1.111%')) OR (") + b
                           + QStringLiteral("FONTE_STN LIKE '1.001%' AND ") + b + QStringLiteral("TIPO_MSC = 'ED')");
        } else {
            if (temA)
                atual = a + QStringLiteral("FUNCAO = '12' AND ") + TPCASPGruposRecursos_::vinculadasEnsino(a, 2021, false);
            if (temB)
                anterior = conta + QStringLiteral(" AND ") + b + QStringLiteral("CFPRO_ANT LIKE '12%' AND ")
                           + TPCASPGruposRecursos_::vinculadasEnsino(b, 2021, false);
        }
        break;
    case 10: {
        const QString& e = FEstado;
        if (e == QLatin1String("MT")) {
            auto mt = [](const QString& codigo, bool comEvento, const QString& b, const QString& ou) {
                QString r = QStringLiteral("(") + codigo + QStringLiteral(" IN (72000,73000,74000,75000,76000)) ") + ou
                            + QStringLiteral(" (") + codigo + QStringLiteral(" IN (77000,80000) and ") + TPCASPGruposRecursos_::fonteCovid(codigo)
                            + QLatin1Char(')');
                if (comEvento)
                    r += QStringLiteral(" OR ") + TPCASPGruposRecursos_::eventoCovid(b);
                return r;
            };
            if (temA && temB)
                atual = mt(QStringLiteral("coalesce(") + b + QStringLiteral("FONRO,") + a + QStringLiteral("FONRO)"), false, b,
                           QStringLiteral("or"));
            else if (temB)
                atual = mt(b + QStringLiteral("FONRO"), true, b, QStringLiteral("or"));
            else if (temA)
                atual = mt(a + QStringLiteral("FONRO"), false, b, QStringLiteral("OR"));
        } else if (e == QLatin1String("RS")) {
            if (temA && temB)
                atual = QStringLiteral("(coalesce(") + b + QStringLiteral("FONRO,") + a
                        + QStringLiteral("FONRO) IN (3140,3150,3160)) or ") + TPCASPGruposRecursos_::eventoCovid(b);
            else if (temB)
                atual = b + QStringLiteral("FONRO IN (3140,3150,3160)");
            else if (temA)
                atual = a + QStringLiteral("FONRO IN (3140,3150,3160)");
        } else {
            QString extraA, extraB;
            if (e == QLatin1String("SP")) {
                extraA = QStringLiteral(" OR ") + a + QStringLiteral("vingrupo = '312'");
                extraB = QStringLiteral(" OR ") + b + QStringLiteral("vingrupo = '312'");
            } else if (e == QLatin1String("RN")) {
                extraA = QStringLiteral(" OR ") + a + QStringLiteral("FONCODIGO = '919'");
                extraB = QStringLiteral(" OR ") + b + QStringLiteral("foncodigo = '919'");
            }
            if (temB)
                atual = TPCASPGruposRecursos_::covid(b) + extraB + QStringLiteral(" OR ") + TPCASPGruposRecursos_::eventoCovid(b);
            else
                atual = TPCASPGruposRecursos_::covid(a) + extraA;
        }
        break;
    }
    case 11:
        if (temA)
            atual = a + QStringLiteral("funcao = '10' and (") + TPCASPGruposRecursos_::saudeProprios(a, ano) + QLatin1Char(')');
        if (temB)
            anterior = conta + QStringLiteral(" AND ") + b + QStringLiteral("CFPRO_ANT LIKE '10%' and (")
                       + TPCASPGruposRecursos_::saudeProprios(b, ano) + QLatin1Char(')');
        break;
    case 12:
        if (temA)
            atual = a + QStringLiteral("funcao = '10' and (") + TPCASPGruposRecursos_::saudeVinculadas(a, ano, false) + QLatin1Char(')');
        if (temB)
            anterior = conta + QStringLiteral(" AND ") + b + QStringLiteral("cfpro_ant like '10%' and (")
                       + TPCASPGruposRecursos_::saudeVinculadas(b, ano, true) + QLatin1Char(')');
        break;
    case 13:
        if (temA)
            atual = a + QStringLiteral("FUNCAO IS NOT NULL and ") + TPCASPGruposRecursos_::naoVinculado(a, ano);
        if (temB)
            anterior = conta + QStringLiteral(" and ") + TPCASPGruposRecursos_::naoVinculado(b, ano);
        break;
    case 14:
    case 15: {
        const QString codigo = Grupo == 14 ? QStringLiteral("'3110'") : QStringLiteral("'3120'");
        if (temA)
            atual = a + QStringLiteral("FUNCAO IS NOT NULL and ") + a + QStringLiteral("compfr_stn = ") + codigo;
        if (temB)
            anterior = conta + QStringLiteral(" and ") + b + QStringLiteral("compfr_stn = ") + codigo;
        break;
    }
    }
    return TPCASPGruposRecursos_::entreParenteses(TPCASPGruposRecursos_::partes(atual, anterior));
}

QString TPCASP::CondicaoCovidEmendas(const QString& Alias, const QList<int>& Grupos) const
{
    QString texto;
    for (int g : Grupos)
        texto = TPCASPGruposRecursos_::junta(texto, condicaoCovidEmendas(Alias, g));
    return TPCASPGruposRecursos_::entreParenteses(texto);
}

QString TPCASP::CondicaoEnsinoSaude(const QString& Alias, const QList<int>& Grupos) const
{
    QString texto;
    for (int g : Grupos)
        texto = TPCASPGruposRecursos_::junta(texto, condicaoEnsinoSaude(Alias, g));
    return TPCASPGruposRecursos_::entreParenteses(texto);
}

QString TPCASP::CondicaoFonteSTN(const QString& Alias, const QString& Alias2, const QList<int>& Grupos) const
{
    QString texto;
    for (int g : Grupos)
        texto = TPCASPGruposRecursos_::junta(texto, condicaoFonteSTN(Alias, Alias2, g));
    return TPCASPGruposRecursos_::entreParenteses(texto);
}

QString TPCASP::GrupoRecursosCovidEmendas(const QString& Alias, quint8 Grupo, const TListaGrupos& Lista) const
{
    const QStringList legendas = GruposCovidEmendas();
    if (Grupo == 4) {
        TPCASPGruposRecursos_::preencheLista(Lista, legendas);
        return QString();
    }
    if (Grupo == 3)
        return CondicaoCovidEmendas(Alias, TPCASPGruposRecursos_::escolhidos(Lista, false, legendas));
    return CondicaoCovidEmendas(Alias, {Grupo});
}

QString TPCASP::GrupoRecursosEnsinoSaude(const QString& Alias, quint8 Grupo, const TListaGrupos& Lista) const
{
    const QStringList legendas = GruposEnsinoSaude();
    if (Grupo == 9) {
        TPCASPGruposRecursos_::preencheLista(Lista, legendas);
        return QString();
    }
    if (Grupo == 8)
        return CondicaoEnsinoSaude(Alias, TPCASPGruposRecursos_::escolhidos(Lista, false, legendas));
    return CondicaoEnsinoSaude(Alias, {Grupo});
}

QString TPCASP::GrupoRecursosFonteSTN(const QString& Alias, const QString& Alias2, quint8 Grupo,
                                      const TListaGrupos& Lista) const
{
    const QStringList legendas = GruposFonteSTN();
    if (Grupo == 17) {
        TPCASPGruposRecursos_::preencheLista(Lista, legendas);
        return QString();
    }
    if (Grupo == 16)
        return CondicaoFonteSTN(Alias, Alias2, TPCASPGruposRecursos_::escolhidos(Lista, true, legendas));
    return CondicaoFonteSTN(Alias, Alias2, {Grupo});
}
