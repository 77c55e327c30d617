// 5.09 CONTRATOS: the contracts of the entity signed, sent or rectified in
// the month (10) with their items (11), budget allocations (12) and the
// contractor's signatories (13); the terms that follow them are written by
// CONTRATOS_Termos.cpp.
// Records: registro10 (the contract), registro11 (an item), registro12 (a
// budget allocation), registro13 (a signatory of the contractor).
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/CamposCds.h"

#include "core/TCadCli.h"
#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"

#include <QDate>
#include <QSet>
#include <vector>

namespace CONTRATOS_ {

using CamposCds::campo;
using CamposCds::data;

// The part before the first "/"; the whole text when it has none or begins
// with one.
QString antesDaBarra(const QString& texto)
{
    const qsizetype i = texto.indexOf(QLatin1Char('/'));
    return i <= 0 ? texto : texto.left(i);
}

// The document kind of a supplier's CODTIP: company '01' is 2, person '02' 1.
QString tipoDocumento(const QString& codtip)
{
    if (codtip == QLatin1String("01"))
        return QStringLiteral("2");
    if (codtip == QLatin1String("02"))
        return QStringLiteral("1");
    return QStringLiteral("3");
}

const char* const kA = "INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS.";
const char* const kB = "INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS - ABA TCE ";

const char* const kNaoInformado = "NÃO INFORMADO.";

void erro(TdmGERA2026& dm, const QString& campo, const QString& descricao, const QString& resolver)
{
    dm.Gravar_Log({campo, descricao, resolver, false});
}

// What the records that follow record 10 repeat of their contract and find
// their rows by.
struct Contrato {
    QString codigo, db, chave, cpfSignatario;
    int natureza = 0;
    bool semItens = false;
};

// The contract of CdsAux's current row; its checks in the court's order.
Contrato registro10(TdmGERA2026& dm, const QSet<QString>& pequenaCompra)
{
    const QString A = QString::fromUtf8(kA);
    const QString B = QString::fromUtf8(kB);
    const QString naoInformado = QString::fromUtf8(kNaoInformado);

    const QString codigo = campo(dm.CdsAux, "CODIGO");
    const QString db = campo(dm.CdsAux, "DB");
    const QString chave = dm.Chave_Contrato(campo(dm.CdsAux, "ANO"), codigo);
    const QString tipoco = campo(dm.CdsAux, "TIPOCO");
    const bool comFornecimento = tipoco != QLatin1String("04") && tipoco != QLatin1String("05");

    QString codunidade = campo(dm.CdsAux, "TU_CODTCE").trimmed();
    if (codunidade.isEmpty() && !(campo(dm.CdsAux, "TU_ORGAO") + campo(dm.CdsAux, "TU_UNIDADE")).isEmpty())
        codunidade = campo(dm.CdsAux, "TU_ORGAO") + QLatin1Char('0') + campo(dm.CdsAux, "TU_UNIDADE");
    if (codunidade.isEmpty())
        codunidade = campo(dm.CdsAux, "CODLO_GESTOR");
    QString contratoAnt = campo(dm.CdsAux, "CONTRATO_XML");
    if (contratoAnt.trimmed().isEmpty())
        contratoAnt = campo(dm.CdsAux, "CONTRATONUM");
    QString nroContrato = antesDaBarra(contratoAnt);
    if (nroContrato.isEmpty())
        nroContrato = antesDaBarra(codigo);
    const QString numeroContrato = Somente_Numeros(nroContrato);
    const QString anoContrato = Somente_Numeros(campo(dm.CdsAux, "ANO"));

    QString origem = campo(dm.CdsAux, "EXECUCAO_OBRA").trimmed();
    if (origem.isEmpty())
        origem = QStringLiteral("99");
    const QString descmod = campo(dm.CdsAux, "DESCMODLEI").toUpper();
    const bool chamada
        = (campo(dm.CdsAux, "CHAMADAPUB").isEmpty() ? QStringLiteral("N") : campo(dm.CdsAux, "CHAMADAPUB"))
          == QLatin1String("S");
    const bool registro = campo(dm.CdsAux, "REGISTROPRECO") == QLatin1String("S");
    const QString artigo = campo(dm.CdsAux, "ARTIGO_INCISO");
    const bool lei14133 = artigo.contains(QLatin1String("14.133")) || artigo.contains(QLatin1String("14133"));
    const bool inex = descmod.contains(QLatin1String("INEXIGIBILIDADE"));
    const bool disp = descmod.contains(QLatin1String("DISPENSA"));
    QString tipoProcesso = QStringLiteral("0");
    if (inex && !chamada && !registro)
        tipoProcesso = QStringLiteral("2");
    else if (disp && !chamada && !registro)
        tipoProcesso = QStringLiteral("1");
    else if (inex && !chamada && registro && lei14133)
        tipoProcesso = QStringLiteral("6");
    else if (disp && !chamada && registro && lei14133)
        tipoProcesso = QStringLiteral("5");
    else if (inex && chamada)
        tipoProcesso = QStringLiteral("3");
    else if (disp && chamada)
        tipoProcesso = QStringLiteral("4");

    QDate dtProcesso;
    if (campo(dm.CdsAux, "CARONA") == QLatin1String("S") && registro)
        dtProcesso = dm.CdsAux.FieldByName(QStringLiteral("PROCESSO_DATA")).AsDate();
    else if (campo(dm.CdsAux, "EXECUCAO_OBRA") == QLatin1String("1"))
        dtProcesso = QDate();
    else if (disp || inex)
        dtProcesso = dm.CdsAux.FieldByName(QStringLiteral("DTPUB")).AsDate();
    else if (descmod.contains(QLatin1String("CONVITE")) || descmod.contains(QLatin1String("TOMADA"))
             || descmod.contains(QLatin1String("LEIL")) || descmod.startsWith(QStringLiteral("PREGÃO")))
        dtProcesso = dm.CdsAux.FieldByName(QStringLiteral("DTHOM")).AsDate();
    const QDate dtassi = dm.CdsAux.FieldByName(QStringLiteral("DTASSI")).AsDate();

    QString nroProcesso = campo(dm.CdsAux, "CL_CODTCE");
    if (nroProcesso.isEmpty())
        nroProcesso = campo(dm.CdsAux, "CL_NUMERO");
    QString anoProcesso = campo(dm.CdsAux, "CL_ANO");

    // The origin and the process.
    if (!QStringLiteral("1, 99").contains(origem) && origem.trimmed() != QLatin1String("9")) {
        const QString desc = QStringLiteral("NÃO INFORMADO. CONTRATO: ") + codigo;
        const QString advice = QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS.");
        if (nroProcesso.isEmpty())
            erro(dm, QStringLiteral("(10) - NÚMERO DO PROCESSO LICITATÓRIO"), desc, advice);
        if (anoProcesso.isEmpty())
            erro(dm, QStringLiteral("(10) - EXERCÍCIO DO PROCESSO LICITATÓRIO"), desc, advice);
        if (pequenaCompra.contains(campo(dm.CdsAux, "NUMLIC") + QLatin1Char(';') + db)) {
            nroProcesso.clear();
            anoProcesso.clear();
            origem = QStringLiteral("1");
        } else if (dtassi.isValid() && dtProcesso.isValid() && dtProcesso > dtassi) {
            const QString cadastro =
                QStringLiteral("VERIFICAR EM: MÓDULO COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> CADASTRO DE LICITAÇÃO");
            QString titulo, parte, conserto;
            if (origem == QLatin1String("2")) {
                titulo = QStringLiteral("(10) - DT. ASSI. DO CONTRATO MENOR QUE A DT. DE HOMOLOG. DA LICIT.");
                parte = QStringLiteral(", DATA DE HOMOLOGAÇÃO DA LICITAÇÃO: ");
                conserto = cadastro;
            } else if (origem == QLatin1String("3")) {
                titulo = QStringLiteral("(10) - DT. ASSI. DO CONTRATO MENOR QUE A DT. DE PUB. DA DISP./INEX.");
                parte = QStringLiteral(", DATA DE PUBLICAÇÃO DO TERMO DE RATIFICAÇÃO DA DISPENSA/INEXIGIBILIDADE: ");
                conserto = QStringLiteral("VERIFICAR EM: MÓDULO COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> PUBLICAÇÕES");
            } else if (origem == QLatin1String("4")) {
                titulo = QStringLiteral("(10) - DT. ASSI. DO CONTRATO MENOR QUE A DT. ABERTURA DO PROCESSO.");
                parte = QStringLiteral(", DATA DE ABERTURA DO PROCESSO: ");
                conserto = cadastro;
            }
            if (!titulo.isEmpty())
                erro(dm, titulo,
                     QStringLiteral("CONTRATO: ") + codigo + QStringLiteral(", DATA DE ASSINATURA DO CONTRATO: ")
                         + dtassi.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(", PROCESSO: ")
                         + campo(dm.CdsAux, "PROCLIC") + parte + dtProcesso.toString(QStringLiteral("dd/MM/yyyy")),
                     conserto);
        }
    }
    if (origem == QLatin1String("1") || origem == QLatin1String("99")) {
        nroProcesso.clear();
        anoProcesso.clear();
    }
    // The responsible unit.
    QString unidResp;
    if (origem != QLatin1String("1") && origem != QLatin1String("8") && origem != QLatin1String("9")) {
        unidResp = campo(dm.CdsAux, "UNIDADE_TCE");
        const QDate dthom = dm.CdsAux.FieldByName(QStringLiteral("DTHOM")).AsDate();
        if (unidResp.isEmpty() && dthom.isValid())
            unidResp = dthom.year() < dm.AnoAtu.toInt()
                           ? dm.Valor_Base_Anterior(QStringLiteral("UNID_RESPLIC"), dm.AnoAtu.toInt() - dthom.year())
                           : dm.CodUnid_Resplic;
    }
    QString cnpjGestor;
    if (origem == QLatin1String("5") || origem == QLatin1String("6") || origem == QLatin1String("8")
        || origem == QLatin1String("9")) {
        cnpjGestor = campo(dm.CdsAux, "ORGAORESPLIC_TCE").trimmed();
        if (cnpjGestor.isEmpty())
            cnpjGestor = campo(dm.CdsAux, "ORGAO_GESTOR");
        cnpjGestor = Somente_Numeros(cnpjGestor);
    }

    // The nature of the object and what goes with a supply.
    const QString naturezaObjeto = tipoco.mid(1, 1);
    bool numerica = false;
    int natureza = naturezaObjeto.toInt(&numerica);
    if (!numerica)
        natureza = 0;
    const bool semItens = QStringLiteral("4, 5").contains(QString::number(natureza));
    QString objeto = campo(dm.CdsAux, "OBJETO_COMPLETO");
    if (objeto.isEmpty())
        objeto = campo(dm.CdsAux, "OBJETO");
    if (objeto.isEmpty())
        objeto = campo(dm.CdsAux, "OBJETI");
    objeto = objeto.left(500);
    QString fornecimento, pagamento, multaRescisoria, multaInadimplemento, garantia;
    if (comFornecimento) {
        static const char* const formas[] = {"Empreitada por Preço Global", "Empreitada por Preço Unitário",
                                             "Empreitada Integral", "Tarefa", "Execução Direta"};
        const int regexe = campo(dm.CdsAux, "REGEXE").toInt();
        fornecimento = regexe >= 1 && regexe <= 5 ? QString::fromUtf8(formas[regexe - 1]) : QStringLiteral(" ");
        pagamento = campo(dm.CdsAux, "FORPAG").left(255);
        multaRescisoria = campo(dm.CdsAux, "MULTA_RESCISORIA");
        if (multaRescisoria.isEmpty())
            multaRescisoria = QStringLiteral("Multa Rescisória");
        multaInadimplemento = campo(dm.CdsAux, "MULTA_INADIMPLENCIA");
        if (multaInadimplemento.isEmpty())
            multaInadimplemento = QStringLiteral("Multa Inadimplência");
        const int garant = campo(dm.CdsAux, "GARANT").toInt();
        const QString g = campo(dm.CdsAux, "GARANT");
        if (g.size() == 2 && g.startsWith(QLatin1Char('0')) && garant >= 1 && garant <= 5)
            garantia = QString::number(garant);
    } else {
        fornecimento = multaRescisoria = multaInadimplemento = QStringLiteral(" ");
    }
    const QString tipoPrazo = campo(dm.CdsAux, "TIPOPRAZO_TCE");
    QString unidPrazo = tipoPrazo == QLatin1String("D")   ? QStringLiteral("1")
                        : tipoPrazo == QLatin1String("M") ? QStringLiteral("2")
                                                          : QString();
    QString prazo = campo(dm.CdsAux, "PRAZO_TCE");
    if (semItens) {
        fornecimento.clear();
        pagamento.clear();
        unidPrazo.clear();
        prazo.clear();
        multaRescisoria.clear();
        multaInadimplemento.clear();
        garantia.clear();
    }

    // The readjustment.
    const bool reajuste = campo(dm.CdsAux, "REAJUSTE").toUpper() == QLatin1String("S");
    QString dataReajuste, periodicidade, criterio, dscCriterio, indice, dscIndice;
    if (reajuste) {
        dataReajuste = data(dm.CdsAux, "DATAREAJUSTE");
        periodicidade = campo(dm.CdsAux, "PERIODICIDADEREAJUSTE");
        criterio = campo(dm.CdsAux, "TIPOCRITERIOREAJUSTE");
        dscCriterio = campo(dm.CdsAux, "DSCCRITERIOREAJUSTE");
        indice = campo(dm.CdsAux, "INDICEREAJUSTE").left(1);
        dscIndice = campo(dm.CdsAux, "DSCINDICEREAJUSTE");
    }

    // The checks, in the court's order.
    if (!semItens) {
        if (garantia.isEmpty())
            erro(dm, QStringLiteral("(10) - GARANTIA DO CONTRATO: ") + numeroContrato + QLatin1Char('/') + anoContrato,
                 naoInformado, A);
        const QString prazoConserto = QStringLiteral("INFORMAR EM: MÓDULO CONTAS > CADASTROS AUXILIARES > CONTRATOS > ABA TCE");
        if (unidPrazo.isEmpty())
            erro(dm, QStringLiteral("(10) - UNIDADE DE MEDIDA DO PRAZO PARA ENTREGA DO OBJETO OU EXECUÇÃO DO CONTRATO"),
                 QStringLiteral("NÃO INFORMADO. Contrato: ") + codigo, prazoConserto);
        if (prazo.isEmpty())
            erro(dm, QStringLiteral("(10) - PRAZO DE EXECUÇÃO"), QStringLiteral("NÃO INFORMADO. Contrato: ") + codigo,
                 prazoConserto);
    }
    if (reajuste) {
        if (dataReajuste.isEmpty())
            erro(dm, QStringLiteral("(10) - DATA REAJUSTE DO CONTRATO"), naoInformado, B);
        if (periodicidade.isEmpty())
            erro(dm, QStringLiteral("(10) - PERIODICIDADE DO REAJUSTE DO CONTRATO"), naoInformado, B);
        if (criterio.isEmpty())
            erro(dm, QStringLiteral("(10) - TIPO DE CRITÉRIO REAJUSTE DO CONTRATO"), naoInformado, B);
        if (dscCriterio.isEmpty() && (criterio == QLatin1String("2") || criterio == QLatin1String("3")))
            erro(dm, QStringLiteral("(10) - DESCRIÇÃO DO INDICE REAJUSTE DO CONTRATO"), naoInformado, B);
        if (indice.isEmpty())
            erro(dm, QStringLiteral("(10) - INDICE UNICO DE REAJUSTE DO CONTRATO"), naoInformado, B);
        if (dscIndice.isEmpty() && indice == QLatin1String("6"))
            erro(dm, QStringLiteral("(10) - DESCRIÇÃO DO INDICE UNICO DE REAJUSTE DO CONTRATO"), naoInformado, B);
    }
    if (criterio != QLatin1String("1"))
        indice.clear();
    if (criterio == QLatin1String("1"))
        dscCriterio.clear();
    if (indice != QLatin1String("6"))
        dscIndice.clear();
    if (numeroContrato.isEmpty())
        erro(dm, QStringLiteral("(10) - NÚMERO DO CONTRATO"), naoInformado,
             QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS. "));
    if (!dtassi.isValid())
        erro(dm, QStringLiteral("(10) - DATA DA ASSINATURA DO CONTRATO: ") + codigo, naoInformado, A);
    if (!naturezaObjeto.isEmpty() && natureza == 0)
        erro(dm, QStringLiteral("(10) - NATUREZA DO CONTRATO: ") + codigo, naoInformado, A);
    if (objeto.isEmpty())
        erro(dm, QStringLiteral("(10) - NATUREZA DO OBJETO RESUMIDO/OBJETIVO DO CONTRATO: ") + codigo, naoInformado, A);
    const QString cpfSignatario = Somente_Numeros(campo(dm.CdsAux, "CPFSIGNATARIO"));
    if (cpfSignatario.isEmpty())
        erro(dm, QStringLiteral("(10) - CPF DO RESPONSAVEL DO CONTRATO: ") + codigo, naoInformado,
             QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS - ABA \"RESPONSÁVEIS\"."));
    if (data(dm.CdsAux, "DTPUBL").isEmpty())
        erro(dm, QStringLiteral("(10) - DATA DE PUBLICAÇÃO DO CONTRATO: ") + codigo, naoInformado, A);
    if (campo(dm.CdsAux, "VEICPUB").isEmpty())
        erro(dm, QStringLiteral("(10) - VEICULO DE PUBLICAÇÃO DO CONTRATO: ") + codigo, naoInformado, A);
    if (campo(dm.CdsAux, "TIPO_INSTRU").isEmpty())
        erro(dm, QStringLiteral("(10) - TIPO DE INSTRUMENTO DO CONTRATO: ") + codigo, naoInformado, A);
    if (codunidade.isEmpty())
        erro(dm, QStringLiteral("(10) - CÓDIGO DA UNIDADE GESTORA DO CONTRATO: ") + codigo, naoInformado,
             QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES - CONTRATOS - COMPLEMENTOS. "));

    const bool pequena = pequenaCompra.contains(campo(dm.CdsAux, "NUMLIC") + QLatin1Char(';') + db);
    const bool semProcesso = origem == QLatin1String("1") || origem == QLatin1String("99") || pequena;
    const QString vigenf = data(dm.CdsAux, "VIGENF");
    dm.Gravar_Linha(
        Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
            + Formata_Campo(QStringLiteral("ST"), 1,
                            campo(dm.CdsAux, "HOUVE_RETIF") == QLatin1String("S") ? QStringLiteral("2")
                                                                                  : QStringLiteral("1"))
            + Formata_Campo(QStringLiteral("ST"), 15, chave) + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
            + Formata_Campo(QStringLiteral("ST"), 8, codunidade)
            + Formata_Campo(QStringLiteral("ST"), 14, numeroContrato)
            + Formata_Campo(QStringLiteral("ST"), 4, anoContrato)
            + Formata_Campo(QStringLiteral("DS"), 8, data(dm.CdsAux, "DTASSI"))
            + Formata_Campo(QStringLiteral("TF"), 2, origem) + Formata_Campo(QStringLiteral("ST"), 14, cnpjGestor)
            + Formata_Campo(QStringLiteral("ST"), 8, unidResp)
            + Formata_Campo(QStringLiteral("ST"), 16, semProcesso ? QString() : Somente_Numeros(nroProcesso))
            + Formata_Campo(QStringLiteral("ST"), 4, semProcesso ? QString() : Somente_Numeros(anoProcesso))
            + Formata_Campo(QStringLiteral("ST"), 1, origem == QLatin1String("3") ? tipoProcesso : QString())
            + Formata_Campo(QStringLiteral("TF"), 1,
                            naturezaObjeto.isEmpty() ? QStringLiteral(" ") : QString::number(natureza))
            + Formata_Campo(QStringLiteral("ST"), 500, objeto)
            + Formata_Campo(QStringLiteral("DS"), 8, data(dm.CdsAux, "VIGENI"))
            + Formata_Campo(QStringLiteral("ST"), 1, vigenf.isEmpty() ? QStringLiteral("1") : QStringLiteral("2"))
            + Formata_Campo(QStringLiteral("DS"), 8, vigenf)
            + Formata_Campo(QStringLiteral("VL"), 14,
                            Formata_Valor(dm.CdsAux.FieldByName(QStringLiteral("VALCON")).AsFloat(), 2))
            + Formata_Campo(QStringLiteral("ST"), 50, fornecimento)
            + Formata_Campo(QStringLiteral("ST"), 100, pagamento.left(100))
            + Formata_Campo(QStringLiteral("ST"), 1, reajuste ? QStringLiteral("1") : QStringLiteral("2"))
            + Formata_Campo(QStringLiteral("DS"), 8, dataReajuste)
            + Formata_Campo(QStringLiteral("ST"), 2, periodicidade) + Formata_Campo(QStringLiteral("ST"), 1, criterio)
            + Formata_Campo(QStringLiteral("ST"), 300, dscCriterio) + Formata_Campo(QStringLiteral("ST"), 1, indice)
            + Formata_Campo(QStringLiteral("ST"), 300, dscIndice) + Formata_Campo(QStringLiteral("ST"), 1, unidPrazo)
            + Formata_Campo(QStringLiteral("ST"), 4, prazo)
            + Formata_Campo(QStringLiteral("ST"), 100, multaRescisoria.left(100))
            + Formata_Campo(QStringLiteral("ST"), 100, multaInadimplemento.left(100))
            + Formata_Campo(QStringLiteral("ST"), 1, garantia) + Formata_Campo(QStringLiteral("ST"), 11, cpfSignatario)
            + Formata_Campo(QStringLiteral("DS"), 8, data(dm.CdsAux, "DTPUBL"))
            + Formata_Campo(QStringLiteral("ST"), 50, campo(dm.CdsAux, "VEICPUB").left(50)),
        true);
    return {codigo, db, chave, cpfSignatario, natureza, semItens};
}

// An item of the contract: CdsAux1's current row.
void registro11(TdmGERA2026& dm, const Contrato& c)
{
    const QString obra = dm.Campos_Item_Obra(dm.CdsAux1, QStringLiteral("(11)"), c.natureza, c.codigo);
    dm.Gravar_Linha(
        Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11")) + Formata_Campo(QStringLiteral("ST"), 15, c.chave)
            + Formata_Campo(QStringLiteral("ST"), 4,
                            Somente_Numeros(dm.Lote_Item(campo(dm.CdsAux1, "DISCR7"), campo(dm.CdsAux1, "LOTELIC"))))
            + obra
            + Formata_Campo(QStringLiteral("VL4"), 14,
                            Formata_Valor(dm.CdsAux1.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 4))
            + Formata_Campo(QStringLiteral("VL4"), 14,
                            Formata_Valor(dm.CdsAux1.FieldByName(QStringLiteral("VALORUNITARIO")).AsFloat(), 4)),
        true);
}

// An allocation of the contract: CdsAux2's current row; one of an earlier
// year takes its source from that year's database.
void registro12(TdmGERA2026& dm, const Contrato& c)
{
    QString fonte = campo(dm.CdsAux2, "CODFONTERECURSOS").trimmed();
    const int anoFicha = dm.CdsAux2.FieldByName(QStringLiteral("ANO_FICHA")).AsInteger();
    if (fonte.isEmpty() && anoFicha > 0 && anoFicha < dm.AnoAtu.toInt())
        fonte = dm.Fonte_Ficha_Anterior(anoFicha, dm.CdsAux2.FieldByName(QStringLiteral("FICHA")).AsInteger());
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12"))
                        + Formata_Campo(QStringLiteral("ST"), 15, c.chave)
                        + Formata_Campo(QStringLiteral("ST"), 2,
                                        TdmGERA2026::Zeros_Esquerda(campo(dm.CdsAux2, "CODORGAO2").toInt(), 2))
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(dm.CdsAux2, "CODUNIDADE2"))
                        + Formata_Campo(QStringLiteral("ST"), 2, campo(dm.CdsAux2, "CODFUNCAO"))
                        + Formata_Campo(QStringLiteral("ST"), 3, campo(dm.CdsAux2, "CODSUBFUNCAO"))
                        + Formata_Campo(QStringLiteral("ST"), 4, campo(dm.CdsAux2, "CODPROGRAMA"))
                        + Formata_Campo(QStringLiteral("ST"), 4, campo(dm.CdsAux2, "IDACAO"))
                        + Formata_Campo(QStringLiteral("ST"), 4, QString())
                        + Formata_Campo(QStringLiteral("ST"), 6, campo(dm.CdsAux2, "ELEMENTODESPESA"))
                        + Formata_Campo(QStringLiteral("ST"), 7, fonte),
                    true);
}

// A signatory of the supplier: CdsAux3's current row.
void registro13(TdmGERA2026& dm, const Contrato& c)
{
    const QString naoInformado = QString::fromUtf8(kNaoInformado);
    const QString cpf = campo(dm.CdsAux3, "CPF");
    // Digits against digits: a CPF may be stored with its dots and dash.
    if (c.cpfSignatario.trimmed() == Somente_Numeros(cpf).trimmed() && !c.cpfSignatario.isEmpty())
        erro(dm, QStringLiteral("(13) DOCUMENTO DO REPRESENTANTE LEGAL DO CONTRATADO"),
             QStringLiteral("CONTRATO: ") + c.codigo
                 + QStringLiteral(". O DOCUMENTO DO RESPONSÁVEL CONTRATANTE NÃO PODE SER IGUAL AO DOCUMENTO DO "
                                  "REPRESENTANTE LEGAL DO CONTRATADO (INFORMADO NO BOTÃO TERMO DE CIÊNCIA)"),
             QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CAD. AUXILIARES - CONTRATOS"));
    if (Somente_Numeros(cpf).isEmpty())
        erro(dm, QStringLiteral("DOCUMENTO DO REPRESENTANTE LEGAL DO CONTRATADO, DO CONTRATO: ") + c.codigo,
             naoInformado,
             QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CAD. AUXILIARES - CONTRATOS - TERMO DE CIÊNCIA, TIPO DE "
                            "ASSINATURA '(F) FORNECEDOR' "));
    QString doc = campo(dm.CdsAux3, "INSMF");
    if (doc.isEmpty())
        doc = campo(dm.CdsAux3, "ESTRANGEIRO_DOC");
    const QString codtipRep = campo(dm.CdsAux3, "CODTIPREPRESENTANTE");
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("13"))
                        + Formata_Campo(QStringLiteral("ST"), 15, c.chave)
                        + Formata_Campo(QStringLiteral("ST"), 1, tipoDocumento(campo(dm.CdsAux3, "CODTIP")))
                        + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(doc))
                        + Formata_Campo(QStringLiteral("ST"), 120, campo(dm.CdsAux3, "NOMECREDORESTRANGEIRO"))
                        + Formata_Campo(QStringLiteral("ST"), 1,
                                        dm.CdsAux3.FieldByName(QStringLiteral("CODTIPREPRESENTANTE")).IsNull()
                                            ? QString()
                                            : tipoDocumento(codtipRep))
                        + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(cpf))
                        + Formata_Campo(QStringLiteral("ST"), 120, QString()),
                    true);
}

} // namespace CONTRATOS_

QString TdmGERA2026::SQL_Contratos_Do_Periodo(const QString& alias)
{
    const QString a = alias + QLatin1Char('.');
    return QStringLiteral(" ") + a + QStringLiteral("empresa = :EMPRESA AND ((") + a
           + QStringLiteral("dtassi BETWEEN :INI AND :FIM) OR (") + a
           + QStringLiteral("dtenvio_tce BETWEEN :INI AND :FIM) OR (") + a + QStringLiteral("houve_retif = 'S' AND ")
           + a + QStringLiteral("dtretif BETWEEN :INI AND :FIM)) AND ") + SQL_Contrato_Usual(alias)
           + SQL_Da_Base(alias);
}

QString TdmGERA2026::SQL_Contrato_Usual(const QString& alias)
{
    const QString a = alias + QLatin1Char('.');
    return QStringLiteral(" COALESCE(") + a + QStringLiteral("ataregpreco, 'N') <> 'S' AND ") + a
           + QStringLiteral("tipo_contrato <> 'R' AND COALESCE(") + a
           + QStringLiteral("balco_debito, 'X') NOT LIKE '7123109%' ");
}

TdmGERA2026::TValores TdmGERA2026::Valores_Contratos() const
{
    const QDate ini(AnoAtu.toInt(), mesAtu.toInt(), 1);
    TValores v{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
               {QStringLiteral("INI"), Variant(ini)},
               {QStringLiteral("FIM"), Variant(ini.addMonths(1).addDays(-1))}};
    if (!SQL_Da_Base(QStringLiteral("x")).isEmpty())
        v.emplace_back(QStringLiteral("DB"), Variant(qint64(DM->CadCli->DB())));
    return v;
}

QString TdmGERA2026::Chave_Contrato(const QString& ano, const QString& codigo)
{
    return Somente_Numeros(ano) + Somente_Numeros(codigo.left(4));
}

void TdmGERA2026::GeraAM_CONTRATOS()
{
    if (!Abrir_Arquivo(QStringLiteral("5.09 CONTRATOS - Contratos")))
        return;
    // Bases made before the previous managing unit was kept.
    try {
        sqlBusca.Close();
        sqlBusca.setSQL(QStringLiteral("select first 1 UNIDADE_TCE_ANT from CONTRATOS"));
        sqlBusca.Open();
        sqlBusca.Close();
    } catch (const std::exception&) {
        sqlBusca.Close();
        sqlBusca.setSQL(QStringLiteral("ALTER TABLE CONTRATOS ADD UNIDADE_TCE_ANT VARCHAR(8)"));
        sqlBusca.ExecSQL();
    }
    Verificar_Codigo_Contrato();
    // The responsible unit of a process homologated in an earlier year is
    // the one EMP names: the entity's in that year's database.
    const TBasesAnteriores basesAnteriores(*this);
    Contador = 0;
    const TValores valores = Valores_Contratos();
    const QString periodo = SQL_Contratos_Do_Periodo(QStringLiteral("con"));
    // A contract without a nature is not of kind 04 or 05: it sends its items and allocations.
    const QString semFornecimento = QStringLiteral(" AND COALESCE(con.tipoco, '') NOT IN ('04', '05') ");

    // Record 10.
    Abrir_Consulta(
        QStringLiteral(
            "SELECT DISTINCT con.codigo, con.ano, con.dtassi, con.vigeni, con.vigenf, con.valcon, con.tipo_instru, "
            "con.dtpubl, con.veicpub, con.db, con.reajuste, con.datareajuste, con.periodicidadereajuste, "
            "con.tipocriterioreajuste, con.dsccriterioreajuste, con.indicereajuste, con.dscindicereajuste, "
            "con.houve_retif, con.contrato_xml, con.contratonum, con.tipoco, con.objeto_completo, con.objeto, "
            "cl.objeti, con.regexe, con.forpag, con.multa_rescisoria, con.multa_inadimplencia, con.garant, "
            "con.tipoprazo_tce, con.prazo_tce, con.codlo_gestor, tu.codtce AS tu_codtce, tu.orgao AS tu_orgao, "
            "tu.unidade AS tu_unidade, df.codtip, df.insmf, df.estrangeiro_doc, cl.numlic, cl.proclic, "
            "cl.codtce AS cl_codtce, cl.numero AS cl_numero, cl.ano AS cl_ano, cl.dthom, cl.unidade_tce, "
            "cl.execucao_obra, cl.chamadapub, cl.registropreco, cl.artigo_inciso, cl.carona, cl.processo_data, "
            "cl.orgaoresplic_tce, ml.descmodlei, ff.audesp_numero AS orgao_gestor, "
            "(SELECT FIRST 1 rf.audesp_numero FROM contratos_responsavel r JOIN desfor rf ON rf.codif = r.codif "
            "AND rf.db = r.db WHERE r.numero = con.codigo AND r.db = con.db ORDER BY r.pk_contratos_responsavel) "
            "AS cpfsignatario, "
            "(SELECT MIN(p.dtpub) FROM publiclic p WHERE p.numlic = cl.numlic AND p.db = cl.db) AS dtpub "
            "FROM contratos con "
            "LEFT JOIN desfor df ON df.codif = con.codif AND df.db = con.db "
            "LEFT JOIN cadlicitacao lc ON lc.pk_cadlicitacao = con.fk_cadlicitacao "
            "LEFT JOIN cadlic cl ON cl.pk_cadlic = lc.fk_cadlic "
            "LEFT JOIN modlicano ma ON ma.pk_modlicano = cl.fk_modlicano "
            "LEFT JOIN modlic ml ON ml.pk_modlic = ma.fk_modlic "
            "LEFT JOIN desfor ff ON ff.codif = cl.codif_orgao_carona AND ff.db = cl.db "
            "LEFT JOIN tabunidade tu ON tu.codlo = con.codlo_gestor AND tu.db = con.db WHERE ")
            + periodo + QStringLiteral(" ORDER BY con.codigo"),
        CdsAux, valores);
    // Record 11.
    Abrir_Consulta(QStringLiteral("SELECT DISTINCT con.codigo AS codigo1, a.cadpro, "
                                  "COALESCE(NULLIF(TRIM(c.cadprotce), ''), a.cadpro) AS coditem, cl.discr7, "
                                  "a.lotelic, SUBSTRING(a.tabela_obra FROM 1 FOR 1) AS tabela_obra, a.codigo_sinapi, "
                                  "a.codigo_sicro, a.descr_tabela_obra, a.itemplanilha_tce, a.qtd AS quantidade, "
                                  "a.vlunit AS valorunitario, con.db "
                                  "FROM contratos con "
                                  "JOIN contratositemlicit a ON (a.fk_contratos = con.pk_contratos "
                                  "OR (a.contrato = con.codigo AND a.db = con.db)) "
                                  "JOIN cadlicitacao lc ON lc.pk_cadlicitacao = con.fk_cadlicitacao "
                                  "JOIN cadlic cl ON cl.pk_cadlic = lc.fk_cadlic "
                                  "LEFT JOIN cadest c ON c.cadpro = a.cadpro AND c.db = a.db WHERE ")
                       + periodo + semFornecimento + QStringLiteral(" ORDER BY 2"),
                   CdsAux1, valores);
    // Record 12.
    TValores valoresDotacao = valores;
    valoresDotacao.emplace_back(QStringLiteral("EXERCICIO"), Variant(qint64(AnoAtu.toInt())));
    Abrir_Consulta(
        QStringLiteral(
            "SELECT DISTINCT con.codigo AS codigo2, te.codaudesp AS codorgao2, "
            "COALESCE(NULLIF(TRIM(tu.codtce), ''), SUBSTRING(cd.codlo FROM 3 FOR 2) || '0' || "
            "SUBSTRING(cd.codlo FROM 5 FOR 2)) AS codunidade2, "
            "SUBSTRING(cd.cfpro FROM 1 FOR 2) AS codfuncao, SUBSTRING(cd.cfpro FROM 4 FOR 3) AS codsubfuncao, "
            "SUBSTRING(cd.cfpro FROM 8 FOR 4) AS codprograma, SUBSTRING(cd.cfpro FROM 13 FOR 4) AS idacao, "
            "SUBSTRING(cd.catec FROM 1 FOR 1) || SUBSTRING(cd.catec FROM 3 FOR 1) || "
            "SUBSTRING(cd.catec FROM 5 FOR 2) || SUBSTRING(cd.catec FROM 8 FOR 2) AS elementodespesa, ")
            + SQL_Fonte_Recurso(QStringLiteral("dd"), false)
            + QStringLiteral(" AS codfonterecursos, con.db, cd.ficha, cd.ano_ficha "
                             "FROM contratos con "
                             "JOIN contratos_dotacao cd ON cd.contrato = con.codigo AND cd.db = con.db "
                             "LEFT JOIN desdis dd ON dd.ficha = cd.ficha AND dd.db = cd.db "
                             "AND cd.ano_ficha = :EXERCICIO "
                             "LEFT JOIN tabempresa te ON te.empresa = dd.empresa AND te.db = dd.db "
                             "LEFT JOIN tabunidade tu ON tu.codlo = cd.codlo AND tu.db = cd.db WHERE ")
            + periodo + semFornecimento + QStringLiteral(" ORDER BY cd.ficha"),
        CdsAux2, valoresDotacao);
    // Record 13.
    Abrir_Consulta(
        QStringLiteral(
            "SELECT DISTINCT con.codigo AS codigo3, df.codif, "
            "CASE WHEN df.codtip = '03' THEN df.nome END AS nomecredorestrangeiro, df.codtip, df.insmf, "
            "df.estrangeiro_doc, cpf.cpf, cpf.tipoassinatura, con.db, "
            "(SELECT FIRST 1 r.codtip FROM desfor r WHERE COALESCE(r.bloq_opcao, 'S') <> 'B' AND r.db = con.db "
            "AND r.audesp_numero = REPLACE(REPLACE(REPLACE(cpf.cpf, '.', ''), '/', ''), '-', '') ORDER BY r.codif) "
            "AS codtiprepresentante "
            "FROM contratos con "
            "LEFT JOIN desfor df ON df.codif = con.fk_codif AND df.db = con.db "
            "JOIN cpfcontratos cpf ON (cpf.fk_contratos = con.pk_contratos OR (cpf.contrato = con.codigo "
            "AND cpf.db = con.db)) AND cpf.tipo = 'C' WHERE ")
            + periodo + QStringLiteral(" ORDER BY cpf.cpf"),
        CdsAux3, valores);
    // The small-purchase processes.
    QSet<QString> pequenaCompra;
    {
        TValores v{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
        Para_Cada_Linha(QStringLiteral("SELECT cl.numlic, cl.db FROM cadlic cl WHERE cl.empresa = :EMPRESA "
                                       "AND cl.artigo_inciso CONTAINING 'Art. 75, II'")
                            + SQL_Da_Base(QStringLiteral("cl")),
                        v, [&] {
                            pequenaCompra.insert(Aux8(QStringLiteral("NUMLIC")) + QLatin1Char(';')
                                                 + Aux8(QStringLiteral("DB")));
                        });
    }
    // Each contract visits its own items, allocations and signatories.
    using CamposCds::TLinhasPorChave;
    const auto porContrato = [](TClientDataSet& cds, const char* codigo) {
        return TLinhasPorChave(cds, [&cds, codigo] {
            return TLinhasPorChave::chave({CONTRATOS_::campo(cds, codigo), CONTRATOS_::campo(cds, "DB")});
        });
    };
    const TLinhasPorChave itens = porContrato(CdsAux1, "CODIGO1");
    const TLinhasPorChave dotacoes = porContrato(CdsAux2, "CODIGO2");
    const TLinhasPorChave signatarios = porContrato(CdsAux3, "CODIGO3");
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        const CONTRATOS_::Contrato contrato = CONTRATOS_::registro10(*this, pequenaCompra);
        ++Contador;
        const QString chave = TLinhasPorChave::chave({contrato.codigo, contrato.db});
        if (!contrato.semItens) {
            const std::vector<int>& doContrato = itens.linhas(chave);
            for (const int linha : doContrato) {
                CdsAux1.setRecNo(linha);
                CONTRATOS_::registro11(*this, contrato);
            }
            if (doContrato.empty())
                Gravar_Log({QStringLiteral("(11) ITENS DO CONTRATO: ") + contrato.codigo,
                            QStringLiteral("NÃO INFORMADO."),
                            QStringLiteral("(CONTAS OU COMPRAS) > CONTRATOS > ABA ITENS LIC."), false});
            for (const int linha : dotacoes.linhas(chave)) {
                CdsAux2.setRecNo(linha);
                CONTRATOS_::registro12(*this, contrato);
            }
        }
        // The supplier's signatories.
        bool algum = false;
        for (const int linha : signatarios.linhas(chave)) {
            CdsAux3.setRecNo(linha);
            if (CONTRATOS_::campo(CdsAux3, "TIPOASSINATURA") != QLatin1String("F"))
                continue;
            algum = true;
            CONTRATOS_::registro13(*this, contrato);
        }
        if (!algum)
            Gravar_Log(
                {QStringLiteral("Representante Legal do Contrato: ") + contrato.codigo,
                 QStringLiteral("Não foi encontrado pelo menos 1 registro com o tipo de assinatura '(F) Fornecedor' "),
                 QStringLiteral("Informar em: Módulo Contas - Cad. Auxiliares - Contratos - Termo de Ciência, Tipo de "
                                "assinatura '(F) Fornecedor'."),
                 false});
        Proximo_Registro();
    }
    Gravar_Termos_Contratos();
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}

QString TdmGERA2026::Campos_Item_Obra(TClientDataSet& cds, const QString& registro, int natureza,
                                      const QString& contrato)
{
    using CONTRATOS_::campo;
    const QString codItem = Somente_Numeros(campo(cds, "CODITEM"));
    QString item, tabela, sinapi, sicro, descricao, planilha;
    if (natureza == 1 || natureza == 7) {
        const QString cadpro = campo(cds, "CADPRO");
        const QString aba = QStringLiteral("INFORMAR EM: MÓDULO CONTAS > CADASTROS AUXILIARES  > CONTRATOS > ABA TCE");
        const QString produtos = QStringLiteral(
            "INFORMAR EM: MÓDULO COMPRAS > CADASTROS  > PRODUTOS > CADASTRO DE PRODUTOS > ABA TRIBUNAL DE CONTAS");
        const QString doItem =
            QStringLiteral("NÃO INFORMADO. CONTRATO: ") + contrato + QStringLiteral(", ITEM KWIM: ") + cadpro;
        tabela = campo(cds, "TABELA_OBRA");
        planilha = campo(cds, "ITEMPLANILHA_TCE");
        if (tabela.isEmpty())
            Gravar_Log({registro + QStringLiteral(" TABELA DE IDENTIFICAÇÃO DE ITENS UTILIZADA NA OBRA"),
                        QStringLiteral("NÃO INFORMADO. CONTRATO: ") + contrato, aba, false});
        if (tabela == QLatin1String("1")) {
            sinapi = campo(cds, "CODIGO_SINAPI");
            if (sinapi.isEmpty())
                Gravar_Log({registro + QStringLiteral(" CÓDIGO DO ITEM SINAPI"), doItem + QLatin1Char(' '), produtos,
                            false});
        } else if (tabela == QLatin1String("2")) {
            sicro = campo(cds, "CODIGO_SICRO");
            if (sicro.isEmpty())
                Gravar_Log({registro + QStringLiteral(" CÓDIGO DO ITEM SICRO"), doItem + QLatin1Char(' '), produtos,
                            false});
        } else if (tabela == QLatin1String("3")) {
            item = codItem;
            descricao = campo(cds, "DESCR_TABELA_OBRA");
            if (descricao.isEmpty())
                Gravar_Log({registro + QStringLiteral(" DESCRIÇÃO DA TABELA DE IDENTIFICAÇÃO DE ITENS UTILIZADA NA OBRA"),
                            QStringLiteral("NÃO INFORMADO. CONTRATO: ") + contrato, aba, false});
        } else if (tabela == QLatin1String("4")) {
            item = codItem;
        }
        if (planilha.isEmpty())
            Gravar_Log({registro + QStringLiteral(" ITEM SEQUENCIAL DA PLANILHA DE ORÇAMENTO"), doItem,
                        QStringLiteral("INFORMAR EM: MÓDULO CONTAS > CADASTROS AUXILIARES  > CONTRATOS > ABA ITENS LIC."),
                        false});
    } else {
        item = codItem;
    }
    return Formata_Campo(QStringLiteral("ST"), 15, item) + Formata_Campo(QStringLiteral("ST"), 1, tabela)
           + Formata_Campo(QStringLiteral("ST"), 15, sinapi) + Formata_Campo(QStringLiteral("ST"), 15, sicro)
           + Formata_Campo(QStringLiteral("ST"), 250, descricao) + Formata_Campo(QStringLiteral("ST"), 15, planilha);
}

QString TdmGERA2026::Lote_Item(const QString& discr7, const QString& lotelic)
{
    if (!discr7.contains(QLatin1String("GLOBAL")))
        return QString();
    return Zeros_Esquerda(lotelic.trimmed().toInt(), 8).mid(4, 4);
}

QString TdmGERA2026::Fonte_Ficha_Anterior(int ano, int ficha)
{
    // An allocation of an earlier year: its source is in that year's
    // database; whatever fails there leaves it empty.
    if (!DM)
        return QString();
    try {
        if (!DM->AbreConexaoAnoAnterior(QString::number(ano), QString::number(AnoAtu.toInt() - ano), false))
            return QString();
        TClientDataSet& ant = DM->cdsAnt;
        ant.Close();
        const QString base = SQL_Da_Base(QStringLiteral("d"));
        ant.setCommandText(QStringLiteral("select d.foninduso||d.fongrupo||d.foncodigo as fonte from desdis d "
                                          "where d.ficha = :FICHA")
                           + base);
        ant.Params().ParamByName(QStringLiteral("FICHA")).setValue(Variant(qint64(ficha)));
        if (!base.isEmpty())
            ant.Params().ParamByName(QStringLiteral("DB")).setValue(Variant(qint64(DM->CadCli->DB())));
        ant.Open();
        const QString fonte = ant.Eof() ? QString() : ant.FieldByName(QStringLiteral("FONTE")).AsString().trimmed();
        ant.Close();
        return fonte;
    } catch (const std::exception&) {
        DM->cdsAnt.Close();
        return QString();
    }
}
