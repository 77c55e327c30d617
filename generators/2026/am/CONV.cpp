// 5.10 CONV: the agreements and transfer contracts the entity received
// (10), their grantors (11), their amendments (20, 21) and, in December, the
// revenue forecasts of the agreements' funding sources (30, 31).
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/2026/am/Convenios.h"

namespace CONV_ {

const QString kOnde = QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CAD. AUXILIARES - CONVÊNIOS/TERMOS");

QString Onde_Aditamento()
{
    return kOnde + QStringLiteral(" - ABA \"ADITAMENTO/QUITAÇÃO\"");
}

using Convenios::Falta;


QString Texto(TClientDataSet& cds, const char* campo)
{
    return cds.FieldByName(QString::fromLatin1(campo)).AsString();
}

// The court's form of the number when the agreement has it.
QString Numero(TClientDataSet& cds)
{
    const QString padrao = Texto(cds, "NUMCONV_PADRAOTCE");
    return padrao.trimmed().isEmpty() ? Texto(cds, "NUMCONV") : padrao;
}

QString Esfera(const QString& tipo)
{
    if (tipo == QLatin1String("F"))
        return QStringLiteral("1");
    if (tipo == QLatin1String("E"))
        return QStringLiteral("2");
    if (tipo == QLatin1String("M"))
        return QStringLiteral("3");
    if (tipo == QLatin1String("X"))
        return QStringLiteral("4");
    if (tipo == QLatin1String("P"))
        return QStringLiteral("5");
    return QString();
}

bool So_Digitos(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace CONV_

void TdmGERA2026::GeraAM_CONV()
{
    if (!Abrir_Arquivo(QStringLiteral("5.10 CONV – Convênios e Contratos de Repasse")))
        return;
    Contador = 0;
    const Variant empresa{qint64(CodEntidade)};
    const TValores periodo{{QStringLiteral("EMPRESA"), empresa},
                           {QStringLiteral("INI"), Variant(Convenios::Data(DataINI))},
                           {QStringLiteral("FIM"), Variant(Convenios::Data(DataFIM))}};

    // Records 10 and 11: the agreements due in the period with their grantors.
    Abrir_Consulta(QStringLiteral("SELECT c.CONVENIO, c.DB, c.NUMCONV, c.NUMCONV_PADRAOTCE, c.DTASSI, c.ESPECIF, "
                                  "c.DATA, c.DTVENC, c.VALOR, c.VALORCONTRAPARTIDA, "
                                  "(SELECT FIRST 1 ")
                       + SQL_Fonte_Recurso(QStringLiteral("d"), false)
                       + QStringLiteral(" FROM CADCONV_DETALHE d WHERE d.FK_CADCONV = c.PK_CADCONV "
                                        "AND CHAR_LENGTH(TRIM(d.FONINDUSO)) > 0 AND CHAR_LENGTH(TRIM(d.FONGRUPO)) > 0 "
                                        "AND CHAR_LENGTH(TRIM(d.FONCODIGO)) > 0 "
                                        "AND CASE WHEN TRIM(d.FONGRUPO) SIMILAR TO '[0-9]+' "
                                        "THEN CAST(TRIM(d.FONGRUPO) AS INTEGER) ELSE 0 END >= 570 "
                                        "ORDER BY d.FONINDUSO, d.FONGRUPO, d.FONCODIGO) AS FONTE "
                                        "FROM CADCONV c WHERE c.TIPO BETWEEN 4 AND 7 AND c.EMPRESA = :EMPRESA AND")
                       + Convenios::Devido(QStringLiteral("c"), QStringLiteral("DTASSI"))
                       + SQL_Da_Base(QStringLiteral("c"))
                       + QStringLiteral(" ORDER BY c.CONVENIO"),
                   CdsAux, periodo);
    // The grantors of the entity's agreements, picked per agreement below.
    Abrir_Consulta(QStringLiteral("SELECT c.CONVENIO, c.DB, c.TIPOESFERA, f.AUDESP_NUMERO, f.NOMEFOR "
                                  "FROM CADCONV c JOIN DESFOR f ON f.CODIF = c.FK_CODIF AND f.DB = c.DB "
                                  "WHERE c.EMPRESA = :EMPRESA")
                       + SQL_Da_Base(QStringLiteral("c")),
                   CdsAux1, {{QStringLiteral("EMPRESA"), empresa}});
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        const QString codigo = CONV_::Texto(CdsAux, "CONVENIO");
        const QString base = CONV_::Texto(CdsAux, "DB");
        const QString assinatura = CONV_::Texto(CdsAux, "DTASSI");
        const QString objeto = CONV_::Texto(CdsAux, "ESPECIF");
        const QString inicio = CONV_::Texto(CdsAux, "DATA");
        const QString fim = CONV_::Texto(CdsAux, "DTVENC");
        const QString fonte = CONV_::Texto(CdsAux, "FONTE");
        const QString valor = CamposCds::valor(CdsAux, "VALOR");
        const auto erro10 = [&](const QString& campo, const QString& onde) {
            Gravar_Log({QStringLiteral("(10) ") + campo + QStringLiteral(" DO CONVÊNIO CÓDIGO: ") + codigo,
                        QStringLiteral("NÃO INFORMADO."), onde, false});
        };
        if (CONV_::Falta(assinatura))
            erro10(QStringLiteral("DATA DE ASSINATURA"), CONV_::kOnde);
        if (CONV_::Falta(objeto))
            erro10(QStringLiteral("OBJETO"), CONV_::kOnde);
        if (CONV_::Falta(inicio))
            erro10(QStringLiteral("DATA INICIAL DA VIGÊNCIA"), CONV_::kOnde);
        if (CONV_::Falta(fim))
            erro10(QStringLiteral("DATA FINAL DA VIGÊNCIA"), CONV_::kOnde);
        if (CONV_::Falta(fonte))
            erro10(QStringLiteral("CÓDIGO DA FONTE DE RECURSOS"),
                   CONV_::kOnde
                       + QStringLiteral(". Permitido informar somente a especificação da fonte de recurso igual a 570, "
                                        "571, 572, 575, 631, 632, 633, 636, 665, 700, 701, 702 e 703."));
        Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                         + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                         + Formata_Campo(QStringLiteral("TF"), 2, CodigoSicom)
                         + Formata_Campo(QStringLiteral("ST"), 30, CONV_::Numero(CdsAux))
                         + Formata_Campo(QStringLiteral("DS"), 8, assinatura)
                         + Formata_Campo(QStringLiteral("ST"), 500, objeto)
                         + Formata_Campo(QStringLiteral("DS"), 8, inicio)
                         + Formata_Campo(QStringLiteral("DS"), 8, fim)
                         + Formata_Campo(QStringLiteral("ST"), 7, fonte)
                         + Formata_Campo(QStringLiteral("VL"), 14, valor)
                         + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(CdsAux, "VALORCONTRAPARTIDA")),
                     true);
        ++Contador;
        for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
            if (CONV_::Texto(CdsAux1, "CONVENIO") != codigo || CONV_::Texto(CdsAux1, "DB") != base)
                continue;
            const QString tipoEsfera = CONV_::Texto(CdsAux1, "TIPOESFERA");
            const bool exterior = tipoEsfera == QLatin1String("X");
            const QString esfera = CONV_::Esfera(tipoEsfera);
            if (CONV_::Falta(esfera))
                Gravar_Log({QStringLiteral("(11) ESFERA DO CONCEDENTE DO CONVÊNIO CÓDIGO: ") + codigo,
                            QStringLiteral("NÃO INFORMADO."), CONV_::kOnde, false});
            Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                             + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                             + Formata_Campo(QStringLiteral("ST"), 14,
                                             exterior ? QString() : CONV_::Texto(CdsAux1, "AUDESP_NUMERO"))
                             + Formata_Campo(QStringLiteral("ST"), 1, esfera)
                             + Formata_Campo(QStringLiteral("ST"), 120,
                                             exterior ? CONV_::Texto(CdsAux1, "NOMEFOR") : QString())
                             + Formata_Campo(QStringLiteral("VL"), 14, valor),
                         true);
            ++Contador;
        }
        Proximo_Registro();
    }
    CdsAux1.Close();

    // Records 20 and 21: the amendments due in the period; the counterpart is
    // what the agreement and all its amendments known by the period's end add up to.
    Abrir_Consulta(QStringLiteral("SELECT c.CONVENIO, c.NUMCONV, c.NUMCONV_PADRAOTCE, c.DTASSI, a.TERMO, a.DESCRICAO, "
                                  "a.DTLAN, COALESCE(a.DATAENCERRAMENTO, c.DTVENC) AS DATAFIMVIGENCIA, "
                                  "COALESCE(a.VALOR, 0) + COALESCE(c.VALOR, 0) AS VALORATUALIZADO, "
                                  "COALESCE((SELECT SUM(COALESCE(x.VL_CONTRAPARTIDA, 0)) FROM CADCONVADITAMENTO x "
                                  "WHERE x.FK_CADCONV = c.PK_CADCONV AND ((x.DTLAN <= :FIM AND x.DTENVIO_TCE IS NULL) "
                                  "OR x.DTENVIO_TCE <= :FIM)), 0) + COALESCE(c.VALORCONTRAPARTIDA, 0) "
                                  "AS VLCONTRAATUALIZADO, "
                                  "a.TIPO_ADITIVO, a.DESCR_TIPO_ADITIVO "
                                  "FROM CADCONVADITAMENTO a JOIN CADCONV c ON c.PK_CADCONV = a.FK_CADCONV "
                                  "WHERE c.TIPO BETWEEN 4 AND 7 AND c.EMPRESA = :EMPRESA AND")
                       + Convenios::Devido(QStringLiteral("a"), QStringLiteral("DTLAN")) + SQL_Da_Base({"a", "c"})
                       + QStringLiteral(" ORDER BY c.NUMCONV, c.DTASSI, a.DTLAN, a.PK_CADCONVADITAMENTO"),
                   CdsAux2, periodo);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux2.RecordCount(), false);
    int codAditivo = 0;
    for (; !CdsAux2.Eof(); CdsAux2.Next()) {
        const QString aditivo = QString::number(++codAditivo);
        const QString codigo = CONV_::Texto(CdsAux2, "CONVENIO");
        const QString assinatura = CONV_::Texto(CdsAux2, "DTASSI");
        const QString termo = CONV_::Texto(CdsAux2, "TERMO");
        const QString seqTermo = termo.mid(3, 2);
        if (CONV_::Falta(assinatura))
            Gravar_Log({QStringLiteral("Data de assinatura do convênio código: ") + codigo,
                        QStringLiteral("NÃO INFORMADO."),
                        QStringLiteral("Informar em: Módulo Contas - Cad. Auxiliares - Convênios/Termos"), false});
        // A term out of the pattern is the record's error, not the run's end.
        if (!CONV_::So_Digitos(seqTermo.trimmed()))
            Gravar_Log({QStringLiteral("(20) NÚMERO SEQUENCIAL DO TERMO ADITIVO DO CONVÊNIO CÓDIGO: ") + codigo,
                        QStringLiteral("NÃO NUMÉRICO. TERMO: ") + termo, CONV_::Onde_Aditamento(), false});
        Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                         + Formata_Campo(QStringLiteral("TF"), 2, CodigoSicom)
                         + Formata_Campo(QStringLiteral("ST"), 30, CONV_::Numero(CdsAux2))
                         + Formata_Campo(QStringLiteral("DS"), 8, assinatura)
                         + Formata_Campo(QStringLiteral("IN"), 2, seqTermo)
                         + Formata_Campo(QStringLiteral("ST"), 20, aditivo)
                         + Formata_Campo(QStringLiteral("ST"), 500, CONV_::Texto(CdsAux2, "DESCRICAO").left(500))
                         + Formata_Campo(QStringLiteral("DS"), 8, CONV_::Texto(CdsAux2, "DTLAN"))
                         + Formata_Campo(QStringLiteral("DS"), 8, CONV_::Texto(CdsAux2, "DATAFIMVIGENCIA"))
                         + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(CdsAux2, "VALORATUALIZADO"))
                         + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(CdsAux2, "VLCONTRAATUALIZADO")),
                     true);
        ++Contador;
        const QString tipo = CONV_::Texto(CdsAux2, "TIPO_ADITIVO");
        const bool outro = tipo.trimmed() == QLatin1String("99");
        const QString descricao = outro ? CONV_::Texto(CdsAux2, "DESCR_TIPO_ADITIVO") : QString();
        if (CONV_::Falta(tipo))
            Gravar_Log({QStringLiteral("(21) TIPO DO TERMO ADITIVO"),
                        QStringLiteral("NÃO INFORMADO. CONVÊNIO: ") + codigo,
                        CONV_::Onde_Aditamento(), false});
        else if (outro && CONV_::Falta(descricao))
            Gravar_Log({QStringLiteral("(21) DESCRIÇÃO DO TIPO DO TERMO ADITIVO"),
                        QStringLiteral("NÃO INFORMADO. CONVÊNIO: ") + codigo, CONV_::Onde_Aditamento(), false});
        Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("21"))
                         + Formata_Campo(QStringLiteral("ST"), 20, aditivo)
                         + Formata_Campo(QStringLiteral("ST"), 2, tipo)
                         + Formata_Campo(QStringLiteral("ST"), 250, descricao),
                     true);
        ++Contador;
        Atualizar_Progresso(tela.progParcial, -99, -99, true);
        Processar_Mensagens();
    }

    // Records 30 and 31: December's forecasts of the agreements' sources.
    if (mesAtu == QLatin1String("12")) {
        const QString fonte = SQL_Fonte_Recurso(QStringLiteral("r"), false);
        const QString juncoes = QStringLiteral("FROM RECORC r JOIN RECTAB rt ON rt.CODRE = r.CODRE AND rt.DB = r.DB "
                                               "JOIN RECTAB rto ON rto.CODRE = rt.CODRE_ORIGEM AND rto.DB = rt.DB ");
        const QString filtro = QStringLiteral("WHERE r.EMPRESA = :EMPRESA AND")
                               + SQL_Fonte_Convenio(QStringLiteral("r")) + SQL_Da_Base(QStringLiteral("r"));
        const QString linhas = juncoes + filtro;
        const QString natureza = QStringLiteral("SUBSTRING(rto.CODRENUMERO FROM 1 FOR 8) AS NATUREZA, ");
        Abrir_Consulta(QStringLiteral("SELECT p.NATUREZA, p.FONTE, p.DB, p.ORIGEM, CAST(SUM(p.TOTOR) + "
                                      "COALESCE((SELECT SUM(d.VALOR) FROM RECORC_DEDUCOES d "
                                      "JOIN RECORC r2 ON r2.FICHA = d.FICHA "
                                      "JOIN RECTAB t2 ON t2.CODRE = r2.CODRE AND t2.DB = r2.DB "
                                      "WHERE t2.CODRE_ORIGEM = p.ORIGEM AND r2.DB = p.DB "
                                      "AND r2.EMPRESA = :EMPRESA), 0) "
                                      "AS NUMERIC(18,2)) AS VLPREVISAO FROM (SELECT ")
                           + natureza + fonte
                           + QStringLiteral(" AS FONTE, r.DB, rto.CODRE AS ORIGEM, COALESCE(r.TOTOR, 0) AS TOTOR ")
                           + linhas
                           + QStringLiteral(") p GROUP BY p.NATUREZA, p.FONTE, p.DB, p.ORIGEM "
                                            "ORDER BY p.NATUREZA, p.FONTE, p.DB, p.ORIGEM"),
                       CdsAux3, {{QStringLiteral("EMPRESA"), empresa}});
        Abrir_Consulta(
            QStringLiteral("SELECT '1' AS PREV, ") + natureza + fonte
                + QStringLiteral(" AS FONTE, CASE WHEN CHAR_LENGTH(TRIM(c.NUMCONV_PADRAOTCE)) > 0 "
                                 "THEN c.NUMCONV_PADRAOTCE ELSE c.NUMCONV END AS NROCONVENIO, "
                                 "c.DTASSI, CAST(SUM(COALESCE(rc.VALORPREV, 0)) AS NUMERIC(18,2)) AS VALOR ")
                + juncoes
                + QStringLiteral("JOIN RECORC_CONVENIO rc ON rc.FICHA = r.FICHA AND rc.DB = r.DB "
                                 "JOIN CADCONV c ON c.CONVENIO = rc.CONVENIO AND c.DB = rc.DB "
                                 "AND c.EMPRESA = r.EMPRESA ")
                + filtro
                + QStringLiteral(" GROUP BY 2, 3, 4, 5 UNION ALL "
                                 "SELECT '2', q.NATUREZA, q.FONTE, CAST(NULL AS VARCHAR(30)), CAST(NULL AS DATE), "
                                 "CAST(SUM(q.RESTO) AS NUMERIC(18,2)) FROM (SELECT ")
                + natureza + fonte
                + QStringLiteral(" AS FONTE, COALESCE(r.TOTOR, 0) - COALESCE((SELECT SUM(rc.VALORPREV) "
                                 "FROM RECORC_CONVENIO rc WHERE rc.FICHA = r.FICHA AND rc.DB = r.DB), 0) AS RESTO ")
                + linhas + QStringLiteral(") q GROUP BY 2, 3 ORDER BY 2, 3, 1, 4, 5"),
            CdsAux4, {{QStringLiteral("EMPRESA"), empresa}});
        Atualizar_Progresso(tela.progParcial, -99, CdsAux3.RecordCount(), false);
        int codPrevisao = 0;
        for (; !CdsAux3.Eof(); CdsAux3.Next()) {
            const QString previsao = QString::number(++codPrevisao);
            const QString nat = CONV_::Texto(CdsAux3, "NATUREZA");
            const QString fon = CONV_::Texto(CdsAux3, "FONTE");
            Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("30"))
                             + Formata_Campo(QStringLiteral("ST"), 15, previsao)
                             + Formata_Campo(QStringLiteral("ST"), 2, CodigoSicom)
                             + Formata_Campo(QStringLiteral("ST"), 8, nat)
                             + Formata_Campo(QStringLiteral("ST"), 7, fon)
                             + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(CdsAux3, "VLPREVISAO")),
                         true);
            ++Contador;
            for (CdsAux4.First(); !CdsAux4.Eof(); CdsAux4.Next()) {
                if (CONV_::Texto(CdsAux4, "NATUREZA") != nat || CONV_::Texto(CdsAux4, "FONTE") != fon)
                    continue;
                const QString prev = CONV_::Texto(CdsAux4, "PREV");
                const bool vinculado = prev == QLatin1String("1");
                Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("31"))
                                 + Formata_Campo(QStringLiteral("ST"), 15, previsao)
                                 + Formata_Campo(QStringLiteral("ST"), 1, prev)
                                 + Formata_Campo(QStringLiteral("ST"), 30,
                                                 vinculado ? CONV_::Texto(CdsAux4, "NROCONVENIO") : QString())
                                 + Formata_Campo(QStringLiteral("DS"), 8,
                                                 vinculado ? CONV_::Texto(CdsAux4, "DTASSI") : QString())
                                 + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valor(CdsAux4, "VALOR")),
                             true);
                ++Contador;
            }
            Atualizar_Progresso(tela.progParcial, -99, -99, true);
            Processar_Mensagens();
        }
        CdsAux4.Close();
    }
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
