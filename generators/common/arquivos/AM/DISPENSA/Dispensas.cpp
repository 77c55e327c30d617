/*
 * Builds the SQL texts and the checks from which the waivers' records are filled. The SQL
 * functions return text, some of them around a condition on CADLIC CL given by the caller, and
 * Lidas_No_Mes runs such a text once for the month and hands back its rows by process. Certidoes
 * returns a list of nine positions that Avisar_Certidoes reads by the same positions, so the two
 * must change together. The checks write to the log and return nothing, so they never hold back a
 * record. Nothing is kept between calls, but Certidoes occupies dm.CdsAux3.
 */
#include "generators/common/arquivos/AM/DISPENSA/Dispensas.h"

#include "generators/common/modulo/CamposCds.h"

QString Dispensas::SQL_Publicacao()
{
    // At most one row, the publication with the lowest NUMLIC. The vehicle is a left join with its
    // base condition in the ON clause, so a publication without one still gives its date; that is
    // why Conferir_Processo tests the two separately.
    return QStringLiteral("SELECT FIRST 1 P.DTPUB AS DTPUBLICACAO, D.NOME AS VEICULOPUBLICACAO FROM PUBLICLIC P "
                          "LEFT JOIN DESFOR D ON D.PK_DESFOR = P.FK_DESFOR ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("D"))
           + QStringLiteral(" WHERE P.FK_CADLIC = :PK_CADLIC ") + TModuloGerador::SQL_Da_Base(QStringLiteral("P"))
           + QStringLiteral(" ORDER BY P.NUMLIC");
}

QString Dispensas::SQL_Do_Mes()
{
    // The routes of Dispensas_Do_Mes12 and a third: a process marked HOUVE_RETIF 'S' whose DTRETIF
    // falls in the period, even if ratified months before. The text is its own, so a change to the
    // other does not reach it. The parentheses around the three routes let callers append further
    // AND conditions.
    return QStringLiteral("CL.COMP = '3' AND CL.DTHOM IS NOT NULL AND CL.EMPRESA = :EMPRESA "
                          "AND CL.LICIT IN ('INEXIGIBILIDADE', 'DISPENSA', 'OBRA DISPENSA') "
                          "AND NOT (CL.LICIT LIKE '%DISPENSA%' AND TRIM(COALESCE(CL.EXECUCAO_OBRA, '2')) = '1') "
                          "AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                          "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                          "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM "
                          "OR (CL.HOUVE_RETIF = 'S' AND CL.DTRETIF BETWEEN :INICIO AND :FIM)) ");
}

// The spaces at both ends matter, as the text is glued between a column list and a JOIN; the
// queries below depend on the alias Z.
const char* const Dispensas::kSaldos = " FROM CADPROLIC_DETALHE_FIC_SALDO(-1, -1, '', '', '') Z ";

// An empty unit court code reads as none: the court rejects an empty unit,
// and the body and unit name it.
QString Dispensas::SQL_Fichas_Dos_Processos(const TModuloGerador& dm, const QString& condicao, TUnidadeDaFicha unidade)
{
    return QStringLiteral("SELECT CL.PK_CADLIC, CL.PROCLIC AS NROPROCESSO_KWIM, CL.NUMLIC, "
                          "COALESCE(NULLIF(TRIM(TU.CODTCE), ''), DD.ORGAO || '0' || DD.UNIDADE) AS CODUNIDADE, "
                          "DD.FUNCAO AS CODFUNCAO, DD.SUBFUNCAO AS CODSUBFUNCAO, DD.PROGRAMA AS CODPROGRAMA, "
                          "DD.PROJATIV AS IDACAO, CAST(NULL AS VARCHAR(4)) AS IDSUBACAO, "
                          "SUBSTRING(TC.CATEC FROM 1 FOR 1) || SUBSTRING(TC.CATEC FROM 3 FOR 1) || "
                          "SUBSTRING(TC.CATEC FROM 5 FOR 2) || SUBSTRING(TC.CATEC FROM 8 FOR 2) AS NATUREZADESPESA, ")
           + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
           + QStringLiteral(" AS CODFONTERECURSOS, SUM(Z.VALORADT) AS VLRECURSO") + QLatin1String(kSaldos)
           + QStringLiteral("JOIN CADPROLIC_DETALHE CPD ON CPD.NUMLIC = Z.NUMLIC AND CPD.ITEM = Z.ITEM AND CPD.DB = Z.DB "
                            "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CPD.FK_CADPROLIC "
                            "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC "
                            "LEFT JOIN DESDIS DD ON DD.FICHA = Z.FICHA AND DD.DB = Z.DB "
                            "LEFT JOIN TABCATEC TC ON TC.CATEC = DD.CATEC "
                            "LEFT JOIN TABUNIDADE TU ON ")
           + (unidade == TUnidadeDaFicha::PelaChave ? QStringLiteral("TU.PK_TABUNIDADE = DD.FK_TABUNIDADE ")
                                                    : QStringLiteral("TU.CODLO = DD.CODLO "))
           + QStringLiteral("AND TU.DB = DD.DB WHERE ")
           + condicao + TModuloGerador::SQL_Da_Base({"CPL", "CL"})
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 HAVING SUM(Z.VALORADT) > 0 "
                            "ORDER BY 1, 4, 5, 6, 7, 8, 10, 11");
}

QString Dispensas::SQL_Sem_Ficha_Dos_Processos(const QString& condicao)
{
    // The counterpart of the query above: balances with no FICHA, by process and item, with no sum
    // or threshold. `condicao` stands between two ANDs, so an OR in it needs parentheses.
    return QStringLiteral("SELECT CL.PK_CADLIC, CL.PROCLIC, Z.ITEM") + QLatin1String(kSaldos)
           + QStringLiteral("JOIN CADPROLIC_DETALHE CPD ON CPD.NUMLIC = Z.NUMLIC AND CPD.ITEM = Z.ITEM AND CPD.DB = Z.DB "
                            "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CPD.FK_CADPROLIC "
                            "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC WHERE Z.FICHA IS NULL AND ")
           + condicao + TModuloGerador::SQL_Da_Base({"CPL", "CL"}) + QStringLiteral(" ORDER BY 1, 3");
}

CamposCds::TLinhasPorChave Dispensas::Lidas_No_Mes(TModuloGerador& dm, const QString& sql, TClientDataSet& cds)
{
    // `sql` must select PK_CADLIC, the key of the grouping, and use no parameter beyond the
    // month's.
    dm.Abrir_Consulta(sql, cds, dm.Valores_Licitacoes_Mes());
    return CamposCds::TLinhasPorChave(cds, [&cds] { return CamposCds::campo(cds, "PK_CADLIC"); });
}

QString Dispensas::Texto_Limpo(const QString& texto)
{
    // Works on a copy. The line break is replaced as a pair, so it leaves one space and not two;
    // curly quotes become straight ones and the en dash a hyphen.
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\t', u' ');
    t.replace(QChar(0x201C), u'"');
    t.replace(QChar(0x201D), u'"');
    t.replace(QChar(0x2013), u'-');
    return t;
}

bool Dispensas::Artigo_24(const QString& artigo)
{
    // Compares the whole text after upper-casing and trimming: 'art 24, inciso ii ' matches, while
    // 'ART 24, INCISO III' does not, as it would if prefixes were tested.
    const QString a = artigo.toUpper().trimmed();
    return a == QLatin1String("ART 24, INCISO I") || a == QLatin1String("ART 24, INCISO II")
           || a == QLatin1String("ARTIGO 24, INCISO I") || a == QLatin1String("ARTIGO 24, INCISO II");
}

QStringList Dispensas::Certidoes(TModuloGerador& dm, const QString& pkDesfor)
{
    // The three types are this list's own texts, not values from outside.
    QStringList partes;
    // One subquery for each type, so that FIRST 1 and its ORDER BY pick the lowest PK_DESFORCRC
    // within that type; the outer SELECT lets an ordered query take part in the UNION. The type is
    // filled in before the base condition is appended, so arg() touches this literal alone.
    for (const char* tipo : {"01", "02", "03"})
        partes << QStringLiteral("SELECT * FROM (SELECT FIRST 1 C.TIPOCERT_TCE AS TIPO, C.DOCNUMCRC AS NRO, "
                                 "C.DATAEMICRC AS DTEMISSAO, C.DATAFIM AS DTVALIDADE FROM DESFORCRC C "
                                 "WHERE C.FK_DESFOR = :PK_DESFOR AND C.TIPOCERT_TCE = '%1' ")
                          .arg(QLatin1String(tipo))
                      + TModuloGerador::SQL_Da_Base(QStringLiteral("C")) + QStringLiteral(" ORDER BY C.PK_DESFORCRC)");
    // Number, issue date and expiry for each of the three types. A type without a certificate
    // leaves its three positions empty, which is what Avisar_Certidoes looks for.
    QStringList v(9);
    TClientDataSet& c = dm.CdsAux3;
    dm.Abrir_Consulta(partes.join(QStringLiteral(" UNION ALL ")), c,
                      {{QStringLiteral("PK_DESFOR"), Variant(qint64(pkDesfor.toLongLong()))}});
    for (; !c.Eof(); c.Next()) {
        // Types '01', '02' and '03' start at 0, 3 and 6. Text that is not a number converts to 0
        // and gives -3, which the test below skips, so no write falls outside the nine positions.
        const int i = (CamposCds::campo(c, "TIPO").trimmed().toInt() - 1) * 3;
        if (i < 0 || i > 6)
            continue;
        v[i] = CamposCds::campo(c, "NRO");
        v[i + 1] = CamposCds::data(c, "DTEMISSAO");
        v[i + 2] = CamposCds::data(c, "DTVALIDADE");
    }
    c.Close();
    return v;
}

void Dispensas::Avisar_Certidoes(TModuloGerador& dm, const QStringList& certidoes, const QString& documento)
{
    // In the order Certidoes fills: three captions for each type. The texts are accented, hence
    // fromUtf8 below.
    static const char* const legendas[9] = {
        "NÚMERO DA CERTIDÃO DE REGULARIDADE DO INSS",         "DATA DE EMISSÃO DA CERTIDÃO DE REGULARIDADE DO INSS",
        "DATA DE VALIDADE DA CERTIDÃO DE REGULARIDADE DO INSS", "NÚMERO DA CERTIDÃO DE REGULARIDADE DO FGTS",
        "DATA DE EMISSÃO DA CERTIDÃO DE REGULARIDADE DO FGTS",  "DATA DE VALIDADE DA CERTIDÃO DE REGULARIDADE DO FGTS",
        "NÚMERO DA CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS", "DATA DE EMISSÃO DA CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS",
        "DATA DE VALIDADE DA CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS"};
    // The size test lets a shorter list through without reading past its end; a value of blanks
    // counts as not given.
    for (int i = 0; i < 9 && i < certidoes.size(); ++i)
        if (certidoes[i].trimmed().isEmpty())
            dm.Gravar_Log({QString::fromUtf8(legendas[i]), QStringLiteral("NÃO INFORMADO. CNPJ: ") + documento,
                           QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> CERTIDÃO DE "
                                          "REGISTRO CADASTRAL DO FORNECEDOR"),
                           true});
}

void Dispensas::Conferir_Processo(TModuloGerador& dm, const QString& processo, const QString& justificativa,
                                  const QString& razao, bool publicada, const QString& veiculo, const QString& artigo)
{
    // Shared by the justification and the reason, the two fields whose visibility the message
    // explains.
    const QString fecho = QStringLiteral(
        ". Esse campo se torna visível quando o campo \"Base Legal - Art. 24, I e II\" for \"Não\".");
    const QString tribunal = QStringLiteral("Informar em: COMPRAS > Cad.Licitação > Aba Tribunal de Contas ");
    // The tests are independent, so one process can leave several entries in the log.
    if (justificativa.isEmpty())
        dm.Gravar_Log({QStringLiteral("Justificativa da Dispensa/inexigibilidade"),
                       QStringLiteral("Justificativa da Dispensa/inexigibilidade deve ser informado: ") + processo + fecho,
                       tribunal, false});
    if (razao.isEmpty())
        dm.Gravar_Log({QStringLiteral("Razão da escolha do Fornecedor da Dispensa/inexigibilidade"),
                       QStringLiteral("Razão da escolha do Fornecedor da Dispensa/inexigibilidade deve ser informado: ")
                           + processo + fecho,
                       tribunal, false});
    if (!publicada)
        dm.Gravar_Log({QStringLiteral("Data de Publicação"),
                       QStringLiteral("Data de Publicação do Termo de Ratificação da Dispensa/Inexigibilidade deve ser "
                                      "informado: ")
                           + processo,
                       QStringLiteral("Informar em: COMPRAS > Cad.Licitação > Publicações "), false});
    if (veiculo.isEmpty())
        dm.Gravar_Log({QStringLiteral("Veículo de divulgação"),
                       QStringLiteral("Nome do veículo de divulgação da Dispensa deve ser informado: ") + processo,
                       QStringLiteral("Informar em: COMPRAS > Cad.Licitação > Publicações  "), false});
    // The reverse of the tests above: it logs when something was given, one of the four spellings
    // in Artigo_24.
    if (Artigo_24(artigo))
        dm.Gravar_Log({QStringLiteral("ARTIGO/INCISO"),
                       QStringLiteral("FOI INFORMADO ARTIGO 24, INCISO I OU II. PROC. LICIT. NRO. ") + processo
                           + QLatin1Char('.'),
                       QStringLiteral("VERIFICAR EM: COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE LICITAÇÃO"),
                       true});
}
