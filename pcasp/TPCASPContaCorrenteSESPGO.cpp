// The current-account key columns of the SE chart and of the standard chart
// that SP, GO and every state marked as using it follow.
#include "pcasp/ContaCorrenteComum.h"
#include "pcasp/TPCASP.h"

using ContaCorrente::TLinha;

namespace TPCASPContaCorrenteSESPGO_ {

TLinha linhaSE(int tipo)
{
    switch (tipo) {
    case 0: return {"UG, BALCO"};
    case 1: return {"UG, BALCO, FONRO, ISF", "UG, BALCO, FONRO, [ISF], IE", "="};
    case 2:
        return {"UG, BALCO, BANCO, AGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO, ISF",
                "UG, BALCO, BANCO, AGENCIA, CONTA_XML, DVCONTA_XML, CONTA, [CONTA_TIPO-0], [ISF], IE", "="};
    case 3: return {"UG, BALCO, FORN_IDENT, ISF", "", "="};
    case 4: return {"UG, IE, BALCO, CODRE, FONRO, ISF", "", "="};
    case 5:
    case 6: return {"UG, BALCO, CODRE, FONRO", "", "="};
    case 7: return {"UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONRO", "", "="};
    case 8:
        return {"UG, IE, BALCO, NUMEROATO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, "
                "DECRETO_TIPOALT, FONRO",
                "", "="};
    case 9: return {"UG, BALCO, CODLO, NDOC", "", "="};
    case 10: return {"UG, BALCO, CODLO, DATA_XML, NDOC, PKEMP", "", "="};
    case 11: return {"UG, BALCO, CODLO, DATA_XML, NDOC, PKEMP, NUMLIQ", "", "="};
    case 12:
        return {"UG, BALCO, CODLO, NDOC, ORDPGSEQ, DATA_XML, BANCO, AGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO, CONTA, "
                "FONRO, PKEMP, CDCATEC",
                "", "="};
    case 13:
        return {"UG, BALCO, CODLO, DTREF, NDOC, ANO_DOC", "UG, BALCO, CODLO, DTREF, NDOC, ANO_DOC, NDOC_TIPO", "="};
    case 14:
        return {"UG, BALCO, CODLO, DATA_XML, NDOC, ANO_DOC", "UG, BALCO, CODLO, DATA_XML, NDOC, ANO_DOC, NDOC_TIPO", "="};
    case 15:
        return {"UG, BALCO, CODLO, DATA_XML, NDOC, ANO_DOC, PKEMP, NUMLIQ",
                "UG, BALCO, CODLO, DATA_XML, NDOC, ANO_DOC, PKEMP, NUMLIQ, NDOC_TIPO", "="};
    case 16:
        return {"UG, BALCO, CODLO, NDOC, ANO_DOC, DATA_XML, BANCO, AGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO, ORDPGSEQ, "
                "CONTA, PKEMP, CDCATEC",
                "UG, BALCO, CODLO, NDOC, ANO_DOC, DATA_XML, BANCO, AGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO, ORDPGSEQ, "
                "CONTA, NDOC_TIPO, PKEMP, CDCATEC",
                "="};
    case 17: return {"UG, BALCO, CODLO, DATAE, NDOC, FORN_IDENT", "", "="};
    case 18: return {"UG, BALCO, ORGAORECEBEDOR", "", "="};
    case 19: return {"UG, BALCO, ORGAOCONCESSOR", "", "="};
    case 20: return {"UG, BALCO, CODLO, ISF, NDOC", "", "="};
    case 21: return {"UG, BALCO, ISF", "", "="};
    default: return {};
    }
}

// The key of a type of the standard chart; `ano` is asked only by the types
// whose key changes with the exercise.
QString chaveSPGO(int tipo, int ano)
{
    const QString d10 = QStringLiteral("CDCATEC, CODLO, UO, UE, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV");
    const QString conta = QStringLiteral("UG, BALCO, ");
    switch (tipo) {
    case 0: return QStringLiteral("UG, BALCO, ISF");
    case 1: return QStringLiteral("UG, BALCO, FONGRUPO, VINGRUPO, VINCODIGO, CA_COMPLETO");
    case 2:
        return ano <= 2017 ? QStringLiteral("UG, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML")
                           : QStringLiteral("UG, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, FONGRUPO, "
                                            "VINGRUPO, VINCODIGO, CA_COMPLETO");
    case 3: return QStringLiteral("UG, BALCO, FORN_TIPO, FORN_IDENT");
    case 4: return QStringLiteral("UG, BALCO, CODRE");
    case 5: return QStringLiteral("UG, BALCO, CODRE, FONGRUPO, VINGRUPO, VINCODIGO, CA_COMPLETO");
    case 6: return QStringLiteral("UG, BALCO, CODRE, FONGRUPO, VINGRUPO, VINCODIGO, CA_COMPLETO, MES");
    case 7: return conta + d10 + QStringLiteral(", FONGRUPO, VINGRUPO, VINCODIGO, CA_COMPLETO");
    case 8:
        if (ano <= 2013)
            return conta + d10 + QStringLiteral(", FONGRUPO, VINGRUPO, VINCODIGO, DATA_XML");
        if (ano <= 2025)
            return conta + d10 + QStringLiteral(", FONGRUPO, VINGRUPO, CA_COMPLETO, VINCODIGO, DATA_XML, NUMEROATO, TIPOATO");
        return conta + d10
               + QStringLiteral(", FONGRUPO, VINGRUPO, CA_COMPLETO, VINCODIGO, DATA_XML, NUMEROATO, ATO_ANO, LEI_NUMERO, "
                                "LEI_ANO");
    case 9:
        if (ano <= 2019)
            return conta + d10
                   + QStringLiteral(", FONGRUPO, VINGRUPO, VINCODIGO, DATA_XML, ANO_DOC, NDOC, TPEM_NDOC, LICIT, NUMLIC, "
                                    "REGIMEDESPESA, FORN_TIPO, FORN_IDENT");
        return conta + d10
               + QStringLiteral(", FONGRUPO, VINGRUPO, VINCODIGO, CA_COMPLETO, DATA_XML, ANO_DOC, NDOC, TPEM_NDOC, LICIT, "
                                "NUMLIC, REGIMEDESPESA, CONVENIO_TIPO, CONTRATO_TIPO, FORN_TIPO, FORN_IDENT");
    case 10:
    case 11:
    case 15:
    case 16:
    case 17:
    case 29: return QStringLiteral("UG, BALCO, CODLO, UO, UE, DATA_XML, ANO_DOC, NDOC");
    case 12: return QStringLiteral("UG, BALCO, FONGRUPO, VINGRUPO, VINCODIGO, CA_COMPLETO, GRUPO_DES, MES");
    case 13: return QStringLiteral("UG, BALCO");
    case 14: return QStringLiteral("UG, BALCO, UO, UE, DATA_XML, ANO_DOC, NDOC");
    case 18: return QStringLiteral("UG, BALCO, CODRE, FONGRUPO, VINGRUPO, VINCODIGO, CA_COMPLETO, DATA_XML");
    case 19: return QStringLiteral("UG, BALCO, CODLO, UO, UE, DATA_XML, ANO_DOC, NDOC, FORN_TIPO, FORN_IDENT, AD_PERIODO");
    case 20:
    case 21: return QStringLiteral("UG, BALCO, CODLO, UO, UE, DATA_XML, ANO_DOC, NDOC, FORN_TIPO, FORN_IDENT");
    case 22:
    case 23:
    case 24:
        return ano <= 2020 ? QStringLiteral("UG, BALCO, ANO_CONV, NUMCONV, DATA_XML, FORN_TIPO, FORN_IDENT")
                           : QStringLiteral("UG, BALCO, ANO_CONV, NUMCONV, FONGRUPO, VINGRUPO, VINCODIGO, CA_COMPLETO, "
                                            "DATA_XML, FORN_TIPO, FORN_IDENT");
    case 25: return QStringLiteral("UG, BALCO, ANO_CONTRATO, NUMCONTRATO, FORN_TIPO, FORN_IDENT");
    case 26: return conta + d10 + QStringLiteral(", FONGRUPO, VINGRUPO, VINCODIGO, CA_COMPLETO, PROCESSO, DATA_XML");
    case 27:
        return ano <= 2019 ? conta + d10 + QStringLiteral(", FONGRUPO, VINGRUPO, VINCODIGO")
                           : conta + d10 + QStringLiteral(", FONGRUPO, VINGRUPO, VINCODIGO, CA_COMPLETO, CONVENIO_TIPO");
    case 28: return QStringLiteral("UG, BALCO, CODLO, UO, UE, NDOC, ANO_DOC");
    case 30:
        return ano <= 2019 ? QStringLiteral("UG, BALCO, ORGAORECEBEDOR")
                           : QStringLiteral("UG, BALCO, ORGAORECEBEDOR, BALCOC, DATA_XML");
    case 31:
        return QStringLiteral("UG, BALCO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONGRUPO, VINGRUPO, VINCODIGO, "
                              "CA_COMPLETO");
    case 32: return QStringLiteral("UG, BALCO, ORGAOCONCESSOR");
    case 33:
        return QStringLiteral("UG, BALCO, FONGRUPO, VINGRUPO, VINCODIGO, CA_COMPLETO, ORGAOCONCESSOR, ORGAORECEBEDOR, MES");
    case 34:
        return QStringLiteral("UG, BALCO, FONGRUPO, VINGRUPO, VINCODIGO, CA_COMPLETO, ORGAOCONCESSOR, ORGAORECEBEDOR, MES, "
                              "ANO_DOC, CODCONTRIBUICAO");
    case 35:
        return QStringLiteral("UG, BALCO, FONGRUPO, VINGRUPO, VINCODIGO, CA_COMPLETO, ANO_CONTRATO, NUMCONTRATO, FORN_TIPO, "
                              "FORN_IDENT, DATA_XML");
    case 36: return QStringLiteral("UG, BALCO, BALCOC, DATA_XML");
    case 37: return QStringLiteral("UG, BALCO, FORN_TIPO, FORN_IDENT, CONTR_GESTAO, ANO_CONTR_GESTAO, NDOC, ANO_DOC");
    case 38:
        return QStringLiteral("UG, BALCO, FORN_TIPO, FORN_IDENT, CONTR_GESTAO, ANO_CONTR_GESTAO, NDOC, ANO_DOC, DATA_XML");
    default: return QString();
    }
}

} // namespace TPCASPContaCorrenteSESPGO_

void TPCASP::CamposContaCorrenteSE(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    const TLinha l = TPCASPContaCorrenteSESPGO_::linhaSE(Tipo);
    if (l.A.isEmpty())
        return;
    TNotacaoCampos n = ContaCorrente::NotacaoBasica();
    n.Item(QStringLiteral("CONTA_TIPO-0"),
           QStringLiteral("CASE   WHEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 9) = '111110100' THEN '0'   ELSE "
                          "CONDIA_TCE.CONTA_TIPO END"),
           QStringLiteral("CONTA_TIPO"));
    ContaCorrente::Responde(n, l, Modo, Resultado);
}

void TPCASP::CamposContaCorrenteSPGO(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    static const QList<int> porAno = {2, 8, 9, 22, 23, 24, 27, 30};
    const int ano = porAno.contains(Tipo) ? exercicio() : 0;
    const QString chave = TPCASPContaCorrenteSESPGO_::chaveSPGO(Tipo, ano);
    if (chave.isEmpty())
        return;
    const TNotacaoCampos n = ContaCorrente::NotacaoBasica();
    QString selecao = ContaCorrente::SelecaoDaChave(n.Nomes(chave), {QStringLiteral("CA_COMPLETO")});
    if (Tipo == 30 && ano >= 2020)
        selecao = QStringLiteral("UG, BALCO, ORGAORECEBEDOR, BALCOC, NATCONTRAPARTIDA, DATA_XML");
    else if (Tipo == 36)
        selecao = QStringLiteral("UG, BALCO, BALCOC, NATCONTRAPARTIDA, DATA_XML");
    else if (Tipo == 38)
        selecao = QStringLiteral("UG, BALCO, FORN_TIPO, FORN_IDENT, CONTR_GESTAO, ANO_CONTR_GESTAO, NDOC, ANO_DOC, ANO_DOC, "
                                 "DATA_XML");
    ContaCorrente::Responde(n, TLinha{chave, selecao}, Modo, Resultado, false);
}
