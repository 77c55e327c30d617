// 5.15 EMP: the month's commitments (10) with their split by funding source
// (11) and their creditor (12), the reinforcements of the month (20) and the
// contracts or agreements signed after commitments liquidated in the month (30).
// Records: registro10 (the commitment), registro11 (its source), registro12
// (its creditor), registro20 (a reinforcement), registro30 (a late contract or
// agreement).
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>
#include <map>
#include <vector>

namespace EMP_ {

using CamposCds::campo;
using CamposCds::digitosData;

// A date for the DS code: nothing for a null date.
QString data(TClientDataSet& cds, const char* nome)
{
    TField& f = cds.FieldByName(QString::fromLatin1(nome));
    return f.IsNull() || !f.AsDate().isValid() ? QString() : f.AsString();
}

constexpr auto& valor = CamposCds::valorArredondado;

// Digits written as an integer: leading zeros off, empty without a digit.
QString inteiro(const QString& texto)
{
    QString d = Somente_Numeros(texto);
    while (d.size() > 1 && d.startsWith(QLatin1Char('0')))
        d.remove(0, 1);
    return d;
}

// The part before the first "/" when a "/" stands after the first character.
QString antesDaBarra(const QString& texto)
{
    const qsizetype barra = texto.indexOf(QLatin1Char('/'));
    return barra > 0 ? texto.left(barra) : texto;
}

struct Ordenador {
    QDate inicio, fim;
    QString codlo, cpf;
};

struct Licitacao {
    QString execucaoObra, artigoInciso;
};

struct Contrato {
    QString nro1, nro2, unidade;
};

// The commitment's budget unit: the unit's court code, else organ "0" unit.
const char* const kUnidade = "COALESCE(tu.codtce, dd.orgao || '0' || dd.unidade)";

// A commitment proper: not a reinforcement, an annulment or a zero row.
const char* const kEmpenho = " d.tpem IN ('OR', 'GL', 'ES', 'AD') AND d.vadem <> 0 AND COALESCE(d.reforco, 'N') <> 'S' ";

// What records 11 and 12 repeat of their commitment, and the key their rows
// are found by.
struct Empenho {
    QString unidade, numero, chave;
};

// The look-ups every commitment's record 10 reads.
struct Escritor {
    TdmGERA2026& dm;
    const std::vector<Ordenador>& ordenadores;
    const std::map<QString, Licitacao>& licitacoes;
    const std::map<QString, Contrato>& contratos;
    const bool semLicitacao;

    Empenho registro10();
    void registro11(const Empenho& e);
    void registro12(const Empenho& e);
    void registro20();
    void registro30();
};

// The fields numbered as the layout's checks, in their order.
Empenho Escritor::registro10()
{
    auto c = [this](const char* nome) { return campo(dm.CdsAux, nome); };
    const QString unid = c("CODUNIDADE");
    const QString unidCompleta = c("CODUNIDADECOMPLETO");
    const QString nro = c("NROEMPENHO");
    const QDate dataEmp = dm.CdsAux.FieldByName(QStringLiteral("DTEMPENHO")).AsDate();
    const QString dataTexto = digitosData(dm.CdsAux, "DTEMPENHO");

    // 1. The commitment's description.
    QString especificacao = c("ESPECIFICACAOEMPENHO");
    especificacao = Remove_Caracteres_Especiais(
        Remove_Quebra_Linha(especificacao.replace(QLatin1Char(';'), QLatin1Char(','))).left(500));

    // 2. The amendment term: characters 3 to 5 of TERMO as a number.
    QString termo = c("NROSEQTERMOADITIVO");
    if (!termo.isEmpty()) {
        const QString digitos = Somente_Numeros(termo.mid(2, 3));
        if (digitos.isEmpty()) {
            // Not a number: the record goes out without a term rather than
            // the whole run ending here.
            dm.Gravar_Log({QStringLiteral("Nº SEQUENCIAL DO TERMO ADITIVO"),
                           QStringLiteral("'") + termo + QStringLiteral("' não é um número válido (Empenho ") + nro
                               + QStringLiteral(")"),
                           QStringLiteral("Informar em: Contas > Despesa > Empenho > campo Termo"), false});
            termo.clear();
        } else {
            termo = inteiro(digitos);
            if (termo == QLatin1String("0"))
                termo.clear();
        }
    }

    // 3. The pension fund's commitment type.
    if (dm.tipoOrgao == QLatin1String("05") && c("TIPOEMP_RPPS").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("Tipo de Empenho RPPS"), QStringLiteral("Não informado para o empenho: ") + nro,
                       QStringLiteral("Informar em: Contas > Despesa > Empenho > Aba GAVRO. Outra opção é em: "
                                      "Módulo VELDRA > Contas > Empenhos RPPS"),
                       false});

    // 4. Agreements: a plain one or a congener one, never both.
    const QString despConvenio = c("DESPDECCONVENIO");
    const QString despConge = c("DESPDECCONVCONGE");
    const QString numeroConvenio = c("NROCONVENIO");
    QString nroConvenio = numeroConvenio;
    QString dataConvenio = digitosData(dm.CdsAux, "DATAASSICONVENIO");
    QString nroConge = c("NROCONVCONGE");
    QString dataConge = digitosData(dm.CdsAux, "DATAASSICONVCONGE");
    if (despConvenio != QLatin1String("1")) {
        nroConvenio.clear();
        dataConvenio.clear();
    } else {
        nroConge.clear();
        dataConge.clear();
    }
    if (despConge != QLatin1String("1")) {
        nroConge.clear();
        dataConge.clear();
    } else {
        nroConvenio.clear();
        dataConvenio.clear();
    }
    const QString instrumento = c("CONV_CONGE_TP_INSTR");
    if ((despConge == QLatin1String("1") || despConge == QLatin1String("4")) && instrumento.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("Tipo de instrumento que fundamenta o repasse"),
                       QStringLiteral("Não informado para o convênio: ") + numeroConvenio + QStringLiteral(" (Empenho ")
                           + nro + QStringLiteral(")"),
                       QStringLiteral("Informar em: Contas > Cadastro Auxiliares > Convênis > Aba GAVRO"), false});

    // 5. The authorising officer of the unit on the commitment's date.
    QString cpf;
    bool achouOrdenador = false;
    for (const Ordenador& o : ordenadores)
        if (o.inicio <= dataEmp && dataEmp <= o.fim && o.codlo == unidCompleta) {
            cpf = Somente_Numeros(o.cpf);
            achouOrdenador = true;
        }
    if (!achouOrdenador)
        dm.Gravar_Log({QStringLiteral("CPF do Ordenador da Despesa"),
                       QStringLiteral("Não foi cadastrado um autorizador para o código local: ") + unidCompleta
                           + QStringLiteral(" do empenho: ") + nro,
                       QStringLiteral("Informar em: Contas > Cadastros Auxiliares > Autorizador da Despesa > Por "
                                      "Período ( Resp.Empenho ) "),
                       false});

    // 6. The procurement kind.
    QString licitacao = c("DESPDECLICITACAO");
    QString nroProcesso;
    QString anoProcesso;
    if (licitacao == QLatin1String("3") && !c("NUMLIC").trimmed().isEmpty()) {
        const auto l = licitacoes.find(c("NUMLIC"));
        if (l == licitacoes.end() || Somente_Numeros(l->second.execucaoObra) != QLatin1String("2")) {
            licitacao = QStringLiteral("1");
        } else {
            const QString artigo = l->second.artigoInciso;
            if (artigo.contains(QLatin1String("24"))
                && (artigo.contains(QLatin1String(" I,")) || artigo.contains(QLatin1String(" II"))))
                dm.Gravar_Log({QStringLiteral("ARTIGO/INCISO"),
                               QStringLiteral("FOI INFORMADO ARTIGO 24, INCISO I OU II. PROC. LICIT. NRO. ")
                                   + c("NROPROCESSOLICITATORIO") + QStringLiteral(" DO EXERCÍCIO ")
                                   + c("EXERCICIOPROCLICITATORIO") + QStringLiteral(" REFERENTE AO EMPENHO NRO. ") + nro
                                   + QStringLiteral("."),
                               QStringLiteral("VERIFICAR EM: COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE "
                                              "LICITAÇÃO"),
                               true});
        }
    }
    // 7.
    QString tipoProc = licitacao == QLatin1String("3") ? c("TIPOPROCESSO") : QString();

    // 8. The contract.
    QString despContrato = c("DESPDECCONTRATO").trimmed();
    QString nroContrato;
    QString unidContrato;
    if (despContrato == QLatin1String("1")) {
        const auto k = contratos.find(c("NROCONTRATO"));
        if (k != contratos.end()) {
            nroContrato
                = k->second.nro2.isEmpty() ? k->second.nro1 : inteiro(k->second.nro2.section(QLatin1Char('/'), 0, 0));
            unidContrato = k->second.unidade;
        } else {
            despContrato = QStringLiteral("2");
        }
        if (unidContrato.isEmpty())
            unidContrato = unid;
    }

    // 9 and 10. The process.
    QString orgaoResp;
    QString unidResp;
    if (semLicitacao) {
        licitacao = QStringLiteral("1");
        tipoProc.clear();
    } else {
        bool numero = false;
        int kind = licitacao.trimmed().toInt(&numero);
        if (!numero)
            kind = 0;
        if (kind != 99) {
            nroProcesso = c("NROPROCESSOLICITATORIO");
            anoProcesso = c("EXERCICIOPROCLICITATORIO");
        }
        if (nroProcesso.trimmed().isEmpty() && licitacao == QLatin1String("3"))
            dm.Gravar_Log({QStringLiteral("Nº DO PROCESSO LICITATORIO"),
                           QStringLiteral("NO EMPENHO:") + nro + QStringLiteral(" NÃO FOI LOCALIZADO."),
                           QStringLiteral("INFORMAR NO EMPENHO, CAMPO Nº PROC. LICIT."), false});
    }
    if (licitacao == QLatin1String("1")) {
        nroProcesso.clear();
        anoProcesso.clear();
        tipoProc.clear();
    }
    // 11.
    if ((licitacao == QLatin1String("N") || licitacao == QLatin1String("S")) && !nroProcesso.isEmpty())
        dm.Gravar_Log({QStringLiteral("10 - EMPENHO: ") + nro + QStringLiteral(" Proc. Licit. ") + nroProcesso
                           + QStringLiteral(" sem tipo de modalidade informada"),
                       QStringLiteral("Sem Modalidade Informada"),
                       QStringLiteral("VERIFIQUE EM: COMPRAS > CAD. LICITAÇÃO > ABA TRIBUNAL > Tipo Modalidade da "
                                      "Licitação"),
                       false});
    // 12.
    const QString elemento = c("ELEMENTODESPESA");
    const QString subelemento = c("SUBELEMENTO");
    if (c("TIPOCATEGORIA") == QLatin1String("S"))
        dm.Gravar_Log({QStringLiteral("EMPENHO: ") + nro + QStringLiteral(" ELEMENTO DE DESPESA \"")
                           + elemento.mid(0, 1) + QLatin1Char('.') + elemento.mid(1, 1) + QLatin1Char('.')
                           + elemento.mid(2, 2) + QLatin1Char('.') + elemento.mid(4, 2) + QLatin1Char('.') + subelemento
                           + QStringLiteral("\" "),
                       QStringLiteral("É DO TIPO SINTÉTICO. NÃO PODE SER UTILIZADO"),
                       QStringLiteral("VERIFIQUE EM: MÓDULO GAVRO > CONFIGURAÇÕES > ELEMENTO DE DESPESA. "), false});

    // 13 and 14. The organ and unit responsible for the procurement; one
    // homologated in an earlier exercise takes that year's, while it is
    // no more than five years back, else the entity's own.
    if (!semLicitacao && licitacao != QLatin1String("1")) {
        const int kind = licitacao.trimmed().toInt();
        const QString homologacao = c("EXERCICIOHOMOLOGACAO").trimmed();
        auto daHomologacao = [&](const char* coluna, const QString& daEntidade) {
            const int anos = dm.AnoAtu.toInt() - homologacao.toInt();
            if (anos <= 0)
                return daEntidade;
            const QString anterior = anos <= 5 ? dm.Valor_Base_Anterior(QString::fromLatin1(coluna), anos) : QString();
            return anterior.isEmpty() ? daEntidade : anterior;
        };
        if (kind == 5 || kind == 6 || kind == 8 || kind == 9) {
            orgaoResp = Somente_Numeros(c("CNPJORGAORESPLICIT"));
            if (orgaoResp.isEmpty() && !homologacao.isEmpty())
                orgaoResp = daHomologacao("ORGAO_RESPLIC", dm.CodOrgao_Resplic);
        }
        if (kind != 1 && kind != 8 && kind != 9) {
            unidResp = c("UNIDRESP");
            if (unidResp.isEmpty() && !homologacao.isEmpty())
                unidResp = daHomologacao("UNID_RESPLIC", dm.CodUnid_Resplic);
        }
    }

    // 15. The contract fields only for a contract signed by the month.
    QString anoContrato = Somente_Numeros(c("EXERCICIOCONTRATO"));
    if (despContrato != QLatin1String("1") && despContrato != QLatin1String("3")) {
        unidContrato.clear();
        nroContrato.clear();
        anoContrato.clear();
        termo.clear();
    }
    // 17.
    const QString emenda = c("FK_EP_EMENDA").toInt() > 0 && c("EMENDAS_MUNICIPAIS").toInt() == 1 ? QStringLiteral("1")
                                                                                                 : QStringLiteral("2");
    // 16 and 18.
    const QString nroPad = Completa_Zeros(nro, dm.tamanhoEmp);
    dm.Gravar_Linha(
        Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
            + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom) + Formata_Campo(QStringLiteral("ST"), 8, unid)
            + Formata_Campo(QStringLiteral("TF"), 2, c("CODFUNCAO"))
            + Formata_Campo(QStringLiteral("TF"), 3, c("CODSUBFUNCAO"))
            + Formata_Campo(QStringLiteral("TF"), 4, c("CODPROGRAMA"))
            + Formata_Campo(QStringLiteral("TF"), 4, c("IDACAO")) + Formata_Campo(QStringLiteral("ST"), 4, QString())
            + Formata_Campo(QStringLiteral("TF"), 6, elemento) + Formata_Campo(QStringLiteral("TF"), 2, subelemento)
            + Formata_Campo(QStringLiteral("ST"), 22, nroPad) + Formata_Campo(QStringLiteral("ST"), 8, dataTexto)
            + Formata_Campo(QStringLiteral("TF"), 1, c("MODALIDADEEMPENHO"))
            + Formata_Campo(QStringLiteral("TF"), 2, c("TPEMPENHO"))
            + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux, "VLBRUTO"))
            + Formata_Campo(QStringLiteral("ST"), 500, especificacao)
            + Formata_Campo(QStringLiteral("TF"), 1, despContrato) + Formata_Campo(QStringLiteral("ST"), 2, QString())
            + Formata_Campo(QStringLiteral("ST"), 8, unidContrato)
            + Formata_Campo(QStringLiteral("ST"), 14, nroContrato) + Formata_Campo(QStringLiteral("ST"), 4, anoContrato)
            + Formata_Campo(QStringLiteral("ST"), 2, termo) + Formata_Campo(QStringLiteral("TF"), 1, despConvenio)
            + Formata_Campo(QStringLiteral("ST"), 30, nroConvenio)
            + Formata_Campo(QStringLiteral("ST"), 8, dataConvenio) + Formata_Campo(QStringLiteral("TF"), 1, despConge)
            + Formata_Campo(QStringLiteral("ST"), 30, nroConge) + Formata_Campo(QStringLiteral("ST"), 2, instrumento)
            + Formata_Campo(QStringLiteral("ST"), 8, dataConge) + Formata_Campo(QStringLiteral("TF"), 2, licitacao)
            + Formata_Campo(QStringLiteral("ST"), 14, orgaoResp) + Formata_Campo(QStringLiteral("ST"), 8, unidResp)
            + Formata_Campo(QStringLiteral("ST"), 16, nroProcesso) + Formata_Campo(QStringLiteral("ST"), 4, anoProcesso)
            + Formata_Campo(QStringLiteral("ST"), 1, tipoProc) + Formata_Campo(QStringLiteral("ST"), 11, cpf)
            + Formata_Campo(QStringLiteral("TF"), 1, emenda),
        true);
    return {unid, nroPad, CamposCds::TLinhasPorChave::chave({unid, nro, dataTexto})};
}

// CdsAux1's current row: one source of the commitment.
void Escritor::registro11(const Empenho& e)
{
    const QString fonte = campo(dm.CdsAux1, "CODFONTERECURSOS");
    dm.Gravar_Linha(
        Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11")) + Formata_Campo(QStringLiteral("ST"), 8, e.unidade)
            + Formata_Campo(QStringLiteral("ST"), 22, e.numero) + Formata_Campo(QStringLiteral("TF"), 7, fonte)
            + Formata_Campo(QStringLiteral("TF"), 4, dm.Validar_CO_Fonte(fonte, campo(dm.CdsAux1, "FONRO")))
            + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux1, "VLFONTE")),
        true);
}

// CdsAux2's current row: the commitment's creditor.
void Escritor::registro12(const Empenho& e)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12"))
                        + Formata_Campo(QStringLiteral("ST"), 8, e.unidade)
                        + Formata_Campo(QStringLiteral("ST"), 22, e.numero)
                        + Formata_Campo(QStringLiteral("TF"), 1, campo(dm.CdsAux2, "TIPODOCUMENTO"))
                        + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(dm.CdsAux2, "NRODOCUMENTO")))
                        + Formata_Campo(QStringLiteral("ST"), 120, campo(dm.CdsAux2, "NOMECREDORESTRANGEIRO")),
                    true);
}

void Escritor::registro20()
{
    auto c = [this](const char* nome) { return campo(dm.CdsAux3, nome); };
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                        + Formata_Campo(QStringLiteral("TF"), 2, QString::number(c("CODAUDESP").trimmed().toInt()))
                        + Formata_Campo(QStringLiteral("ST"), 8, c("CODUNIDADE3"))
                        + Formata_Campo(QStringLiteral("ST"), 22, Completa_Zeros(c("NROEMPENHO3"), dm.tamanhoEmp))
                        + Formata_Campo(QStringLiteral("DS"), 8, data(dm.CdsAux3, "DTEMPENHO3"))
                        + Formata_Campo(QStringLiteral("ST"), 22, c("NROREFORCO"))
                        + Formata_Campo(QStringLiteral("DS"), 8, data(dm.CdsAux3, "DTREFORCO"))
                        + Formata_Campo(QStringLiteral("TF"), 7, c("CODFONTERECURSOS"))
                        + Formata_Campo(QStringLiteral("TF"), 4, c("CODCO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux3, "VLREFORCO")),
                    true);
}

void Escritor::registro30()
{
    auto c = [this](const char* nome) { return campo(dm.CdsAux4, nome); };
    QString contrato = antesDaBarra(c("CONTRATO_NUMERO"));
    if (contrato.isEmpty())
        contrato = antesDaBarra(c("CONTRATO_KWIM"));
    const QString unidContrato = c("CODUNIDADESUBRESPCONTRATO");
    const QString convenio = c("NROCONVENIO");
    const QString conge = c("NROCONVENIOCONGE");
    if (!contrato.isEmpty() && unidContrato.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(30) UNIDADE ORÇAMENTÁRIA DO CONTRATO"),
                       QStringLiteral("(ERRO SICOM CÓD. 132) NÃO INFORMADO. CONTRATO: ") + c("CONTRATO_KWIM"),
                       QStringLiteral("INFORMAR EM: CONTAS > CADASTROS AUXILIARES > CONTRATOS > CADASTRO > ABA "
                                      "COMPLEMENTOS > CAMPO \"UNIDADE GESTORA\""),
                       false});
    const QString resolverData = QStringLiteral(
        "INFORMAR EM: CONTAS > CADASTROS AUXILIARES > CONVÊNIOS/TERMOS (AUXÍLIOS, SUBVENÇÕES E CONTRIBUIÇÕES) > "
        "ABA CONVÊNIOS/TERMOS > CAMPO \"DATA ASSINATURA\"");
    if (!convenio.isEmpty() && data(dm.CdsAux4, "DATAASSINATURACONVENIO").isEmpty())
        dm.Gravar_Log({QStringLiteral("(30) DATA DE ASSINATURA DO CONVÊNIO"),
                       QStringLiteral("(ERRO SICOM CÓD. 132) NÃO INFORMADO. CONVÊNIO: ") + convenio, resolverData,
                       false});
    if (!conge.isEmpty() && data(dm.CdsAux4, "DATAASSINATURACONGE").isEmpty())
        dm.Gravar_Log({QStringLiteral("(30) DATA DE ASSINATURA DO CONVÊNIO"),
                       QStringLiteral("(ERRO SICOM CÓD. 132) NÃO INFORMADO. CONVÊNIO: ") + conge, resolverData, false});
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("30"))
                        + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 8, c("CODUNIDADESUB"))
                        + Formata_Campo(QStringLiteral("ST"), 22, Completa_Zeros(c("NROEMPENHO"), dm.tamanhoEmp))
                        + Formata_Campo(QStringLiteral("DS"), 8, data(dm.CdsAux4, "DTEMPENHO"))
                        + Formata_Campo(QStringLiteral("ST"), 2, QString())
                        + Formata_Campo(QStringLiteral("ST"), 8, unidContrato)
                        + Formata_Campo(QStringLiteral("ST"), 14, contrato)
                        + Formata_Campo(QStringLiteral("ST"), 4, c("EXERCICIOCONTRATO"))
                        + Formata_Campo(QStringLiteral("ST"), 2, c("NROSEQUENCIALTERMOADITIVO"))
                        + Formata_Campo(QStringLiteral("ST"), 30, convenio)
                        + Formata_Campo(QStringLiteral("DS"), 8, data(dm.CdsAux4, "DATAASSINATURACONVENIO"))
                        + Formata_Campo(QStringLiteral("ST"), 30, conge)
                        + Formata_Campo(QStringLiteral("ST"), 2, c("CONV_CONGE_TP_INSTR").trimmed())
                        + Formata_Campo(QStringLiteral("DS"), 8, data(dm.CdsAux4, "DATAASSINATURACONGE")),
                    true);
}

} // namespace EMP_

void TdmGERA2026::GeraAM_EMP()
{
    using EMP_::campo;
    using EMP_::digitosData;
    if (!Abrir_Arquivo(QStringLiteral("5.15 EMP - Detalhamento dos Empenhos do Mês")))
        return;
    Verificar_Funcional_Programatica();
    const TBasesAnteriores basesAnteriores(*this);

    const TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
    const TValores periodo{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                           {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))},
                           {QStringLiteral("ANO"), Variant(qint64(AnoAtu.toInt()))}};

    // The look-ups: the entity's authorising officers, every procurement and
    // every contract of the client base.
    std::vector<EMP_::Ordenador> ordenadores;
    Abrir_Consulta(QStringLiteral("SELECT o.perinici, o.perfinal, o.codlo, o.cpf FROM ordenper o "
                                  "WHERE o.empresa = :EMPRESA AND o.tipo_operacao = '1' ")
                       + SQL_Da_Base(QStringLiteral("o")) + QStringLiteral(" ORDER BY o.pk_ordenper"),
                   CdsAux5, entidade);
    for (; !CdsAux5.Eof(); CdsAux5.Next())
        ordenadores.push_back({CdsAux5.FieldByName(QStringLiteral("PERINICI")).AsDate(),
                               CdsAux5.FieldByName(QStringLiteral("PERFINAL")).AsDate(), campo(CdsAux5, "CODLO"),
                               campo(CdsAux5, "CPF")});
    std::map<QString, EMP_::Licitacao> licitacoes;
    Abrir_Consulta(QStringLiteral("SELECT lc.nlicitacao, COALESCE(TRIM(cl.execucao_obra), '2') AS execucao_obra, "
                                  "cl.licit, cl.artigo_inciso FROM cadlicitacao lc "
                                  "JOIN cadlic cl ON cl.numlic = lc.numlic WHERE 1 = 1 ")
                       + SQL_Da_Base({"lc", "cl"}),
                   CdsAux6);
    for (; !CdsAux6.Eof(); CdsAux6.Next())
        licitacoes.emplace(campo(CdsAux6, "NLICITACAO"),
                           EMP_::Licitacao{campo(CdsAux6, "EXECUCAO_OBRA"), campo(CdsAux6, "ARTIGO_INCISO")});
    std::map<QString, EMP_::Contrato> contratos;
    Abrir_Consulta(QStringLiteral("SELECT c.codigo, SUBSTRING(c.codigo FROM 1 FOR 4) AS nrocontrato1, "
                                  "COALESCE(c.contrato_xml, c.contratonum) AS nrocontrato2, "
                                  "COALESCE(NULLIF(TRIM(c.unidade_tce_ant), ''), NULLIF(TRIM(tu.codtce), ''), "
                                  "tu.orgao || '0' || tu.unidade, c.codlo_gestor) AS codunidade "
                                  "FROM contratos c LEFT JOIN tabunidade tu ON tu.codlo = c.codlo_gestor "
                                  "AND tu.db = c.db WHERE 1 = 1 ")
                       + SQL_Da_Base(QStringLiteral("c")),
                   cdsAux7);
    for (; !cdsAux7.Eof(); cdsAux7.Next())
        contratos.emplace(campo(cdsAux7, "CODIGO"), EMP_::Contrato{campo(cdsAux7, "NROCONTRATO1"),
                                                             campo(cdsAux7, "NROCONTRATO2"),
                                                             campo(cdsAux7, "CODUNIDADE")});
    CdsAux5.Close();
    CdsAux6.Close();
    cdsAux7.Close();

    Contador = 0;
    const QString unidade = QString::fromLatin1(EMP_::kUnidade);
    const QString doMes = QStringLiteral(" FROM despes d "
                                         "JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db "
                                         "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db "
                                         "WHERE")
                          + QString::fromLatin1(EMP_::kEmpenho)
                          + QStringLiteral("AND dd.empresa = :EMPRESA AND dd.extra = 'N' "
                                           "AND EXTRACT(MONTH FROM d.datae) = :MES AND EXTRACT(YEAR FROM d.datae) = :ANO ")
                          + SQL_Da_Base(QStringLiteral("dd"));
    // Signed in the exercise up to the month, or earlier.
    auto assinado = [](const char* coluna) {
        const QString c = QString::fromLatin1(coluna);
        return QStringLiteral("(EXTRACT(YEAR FROM ") + c + QStringLiteral(") < :ANO OR (EXTRACT(YEAR FROM ") + c
               + QStringLiteral(") = :ANO AND EXTRACT(MONTH FROM ") + c + QStringLiteral(") <= :MES))");
    };
    const QString modalidade = QStringLiteral("COALESCE(ml.descmodlei, '')");
    const QString semChamada = QStringLiteral("COALESCE(cl.chamadapub, 'N') <> 'S'");
    const QString lei14133 =
        QStringLiteral("COALESCE((SELECT p.numero FROM pega_numero(cl.artigo_inciso) p), '') LIKE '%14133%'");
    auto modal = [&](const char* nome) { return modalidade + QStringLiteral(" LIKE '%") + QString::fromLatin1(nome) + QStringLiteral("%'"); };
    const QString tipoProcesso =
        QStringLiteral("CASE WHEN ") + modal("INEXIGIBILIDADE") + QStringLiteral(" AND ") + semChamada
        + QStringLiteral(" AND cl.registropreco <> 'S' THEN 2 WHEN ") + modal("DISPENSA") + QStringLiteral(" AND ")
        + semChamada + QStringLiteral(" AND cl.registropreco <> 'S' THEN 1 WHEN ") + modal("INEXIGIBILIDADE")
        + QStringLiteral(" AND ") + semChamada + QStringLiteral(" AND cl.registropreco = 'S' AND ") + lei14133
        + QStringLiteral(" THEN 6 WHEN ") + modal("DISPENSA") + QStringLiteral(" AND ") + semChamada
        + QStringLiteral(" AND cl.registropreco = 'S' AND ") + lei14133 + QStringLiteral(" THEN 5 WHEN ")
        + modal("INEXIGIBILIDADE") + QStringLiteral(" AND cl.chamadapub = 'S' THEN 3 WHEN ") + modal("DISPENSA")
        + QStringLiteral(" AND cl.chamadapub = 'S' THEN 4 ELSE 0 END");

    // Record 10: one row per commitment row, grouped outside so that equal
    // rows add up.
    const QString linhas10 =
        QStringLiteral("SELECT te.codaudesp AS codigoorgao, ") + unidade
        + QStringLiteral(" AS codunidade, dd.codlo AS codunidadecompleto, dd.funcao AS codfuncao, "
                         "dd.subfuncao AS codsubfuncao, dd.programa AS codprograma, dd.projativ AS idacao, "
                         "d.categoria || d.grupo || d.modalidade || d.elemento AS elementodespesa, "
                         "d.desdobro AS subelemento, tc.tipo_cat AS tipocategoria, "
                         "d.nempg AS nroempenho, d.datae AS dtempenho, "
                         "CASE d.tpem WHEN 'ES' THEN 2 WHEN 'GL' THEN 3 ELSE 1 END AS modalidadeempenho, "
                         "CASE WHEN d.elemento = '71' THEN '02' ELSE '01' END AS tpempenho, "
                         "(SELECT FIRST 1 SUBSTRING(TRIM(x.produ) FROM 1 FOR 2000) FROM despes x "
                         "JOIN desdis xd ON xd.ficha = x.ficha WHERE x.db = d.db AND x.nempg = d.nempg "
                         "AND x.datae = d.datae AND x.codif IS NOT DISTINCT FROM d.codif "
                         "AND x.catec IS NOT DISTINCT FROM d.catec "
                         "AND xd.cfpro IS NOT DISTINCT FROM dd.cfpro ORDER BY x.pkemp) AS especificacaoempenho, "
                         "CASE WHEN c.codigo IS NULL OR c.ataregpreco = 'S' THEN '2' WHEN ")
        + assinado("c.dtassi")
        + QStringLiteral(" THEN (CASE WHEN c.empresa = dd.empresa THEN '1' ELSE '3' END) "
                         "ELSE (CASE WHEN c.empresa = dd.empresa THEN '4' ELSE '5' END) END AS despdeccontrato, "
                         "c.codigo AS nrocontrato, c.ano AS exerciciocontrato, d.termo AS nroseqtermoaditivo, "
                         "CASE WHEN cv.tipo IN ('4', '5', '6', '7') THEN (CASE WHEN ")
        + assinado("cv.dtassi")
        + QStringLiteral(" THEN '1' ELSE '4' END) ELSE '2' END AS despdecconvenio, "
                         "COALESCE(cv.numconv_padraotce, cv.numconv) AS nroconvenio, cv.dtassi AS dataassiconvenio, "
                         "CASE WHEN cv.tipo IN ('1', '2', '3', '8') THEN (CASE WHEN ")
        + assinado("cv.dtassi")
        + QStringLiteral(" THEN '1' ELSE '4' END) ELSE '2' END AS despdecconvconge, "
                         "COALESCE(cv.numconv_padraotce, cv.numconv) AS nroconvconge, cv.dtassi AS dataassiconvconge, "
                         "cv.conv_conge_tp_instr, "
                         "COALESCE(NULLIF(TRIM(cl.execucao_obra), ''), '99') AS despdeclicitacao, ")
        + tipoProcesso
        + QStringLiteral(" AS tipoprocesso, COALESCE(cl.codtce, cl.numero) AS nroprocessolicitatorio, "
                         "cl.ano AS exercicioproclicitatorio, EXTRACT(YEAR FROM cl.dthom) AS exerciciohomologacao, "
                         "COALESCE(NULLIF(TRIM(cl.orgaoresplic_tce), ''), fc.audesp_numero) AS cnpjorgaoresplicit, "
                         "cl.unidade_tce AS unidresp, d.numlic, d.tipoemp_rpps, d.fk_ep_emenda, "
                         "(SELECT COUNT(*) FROM ep_emenda e WHERE e.pk_ep_emenda = d.fk_ep_emenda "
                         "AND e.esfera_origem = 'MUNICIPAL') AS emendas_municipais, d.vadem "
                         "FROM despes d "
                         "JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db "
                         "JOIN tabempresa te ON te.empresa = dd.empresa AND te.db = dd.db "
                         "LEFT JOIN tabcatec tc ON tc.categoria = d.categoria AND tc.grupo = d.grupo "
                         "AND tc.modalidade = d.modalidade AND tc.elemento = d.elemento AND tc.desdobro = d.desdobro "
                         "LEFT JOIN contratos c ON c.codigo = d.contrato AND c.db = dd.db "
                         "AND c.tipo_contrato <> 'R' AND COALESCE(c.balco_debito, '') NOT LIKE '7123109%' "
                         "LEFT JOIN cadconv cv ON cv.convenio = d.convenio AND cv.db = dd.db "
                         "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db "
                         "LEFT JOIN cadlicitacao lc ON lc.nlicitacao = d.numlic AND lc.db = dd.db "
                         "LEFT JOIN cadlic cl ON cl.numlic = lc.numlic AND cl.db = dd.db "
                         "LEFT JOIN desfor fc ON fc.codif = cl.codif_orgao_carona AND fc.db = dd.db "
                         "LEFT JOIN modlicano ma ON ma.pk_modlicano = cl.fk_modlicano "
                         "LEFT JOIN modlic ml ON ml.pk_modlic = ma.fk_modlic "
                         "WHERE")
        + QString::fromLatin1(EMP_::kEmpenho)
        + QStringLiteral("AND dd.empresa = :EMPRESA AND dd.extra = 'N' "
                         "AND EXTRACT(MONTH FROM d.datae) = :MES AND EXTRACT(YEAR FROM d.datae) = :ANO ")
        + SQL_Da_Base(QStringLiteral("dd"));
    QStringList grupo;
    for (int i = 1; i <= 37; ++i)
        grupo << QString::number(i);
    Abrir_Consulta(QStringLiteral("SELECT codigoorgao, codunidade, codunidadecompleto, codfuncao, codsubfuncao, "
                                  "codprograma, idacao, elementodespesa, subelemento, tipocategoria, nroempenho, "
                                  "dtempenho, modalidadeempenho, tpempenho, especificacaoempenho, despdeccontrato, "
                                  "nrocontrato, exerciciocontrato, nroseqtermoaditivo, despdecconvenio, nroconvenio, "
                                  "dataassiconvenio, despdecconvconge, nroconvconge, dataassiconvconge, "
                                  "conv_conge_tp_instr, despdeclicitacao, tipoprocesso, nroprocessolicitatorio, "
                                  "exercicioproclicitatorio, exerciciohomologacao, cnpjorgaoresplicit, unidresp, "
                                  "numlic, tipoemp_rpps, fk_ep_emenda, emendas_municipais, SUM(vadem) AS vlbruto FROM (")
                       + linhas10 + QStringLiteral(") GROUP BY ") + grupo.join(QStringLiteral(", "))
                       + QStringLiteral(" ORDER BY dtempenho, modalidadeempenho, nroempenho"),
                   CdsAux, periodo);

    // Record 11: the split by source.
    Abrir_Consulta(QStringLiteral("SELECT ") + unidade
                       + QStringLiteral(" AS codunidade, d.nempg AS nroempenho, d.datae AS dtempenho, ")
                       + SQL_Fonte_Recurso(QStringLiteral("dd"), false)
                       + QStringLiteral(" AS codfonterecursos, COALESCE(dd.fonro, 0) AS fonro, SUM(d.vadem) AS vlfonte")
                       + doMes + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ORDER BY 2, 4"),
                   CdsAux1, periodo);
    // Record 12: the creditor, once for a commitment over several budget lines.
    Abrir_Consulta(QStringLiteral("SELECT DISTINCT ") + unidade
                       + QStringLiteral(" AS codunidade, d.nempg AS nroempenho, d.datae AS dtempenho, "
                                        "CASE f.codtip WHEN '02' THEN 1 WHEN '01' THEN 2 ELSE 3 END AS tipodocumento, "
                                        "CASE WHEN f.codtip IN ('01', '02') THEN f.insmf ELSE f.estrangeiro_doc END "
                                        "AS nrodocumento, CASE WHEN f.codtip = '03' THEN f.nome END AS nomecredorestrangeiro "
                                        "FROM despes d "
                                        "JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db "
                                        "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db "
                                        "LEFT JOIN desfor f ON f.codif = d.codif AND f.db = dd.db "
                                        "WHERE")
                       + QString::fromLatin1(EMP_::kEmpenho)
                       + QStringLiteral("AND dd.empresa = :EMPRESA AND dd.extra = 'N' "
                                        "AND EXTRACT(MONTH FROM d.datae) = :MES AND EXTRACT(YEAR FROM d.datae) = :ANO ")
                       + SQL_Da_Base(QStringLiteral("dd")) + QStringLiteral(" ORDER BY 4"),
                   CdsAux2, periodo);
    // Record 20: the reinforcements of the month.
    Abrir_Consulta(QStringLiteral("SELECT DISTINCT te.codaudesp, ") + unidade
                       + QStringLiteral(" AS codunidade3, a.nempg AS nroempenho3, a.datae AS dtempenho3, "
                                        "r.pkemp AS nroreforco, r.datae AS dtreforco, ")
                       + SQL_Fonte_Recurso(QStringLiteral("dd"), false)
                       + QStringLiteral(" AS codfonterecursos, COALESCE(dd.fonro, 0) AS codco, r.vadem AS vlreforco "
                                        "FROM despes r "
                                        "JOIN desdis dd ON dd.ficha = r.ficha AND dd.db = r.db "
                                        "JOIN tabempresa te ON te.empresa = dd.empresa AND te.db = dd.db "
                                        "LEFT JOIN despes a ON a.pkemp = r.pkempa "
                                        "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db "
                                        "WHERE r.reforco = 'S' AND r.vadem <> 0 AND dd.empresa = :EMPRESA "
                                        "AND EXTRACT(MONTH FROM r.datae) = :MES ")
                       + SQL_Da_Base(QStringLiteral("dd")) + QStringLiteral(" ORDER BY r.datae, r.pkemp"),
                   CdsAux3,
                   {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                    {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))}});
    // Record 30: contracts and agreements signed in a month after the
    // commitment's, for commitments liquidated in the month.
    const QString liquidado =
        QStringLiteral(" FROM despes d "
                       "JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db "
                       "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db ");
    const QString liquidadoOnde =
        QStringLiteral(" WHERE") + QString::fromLatin1(EMP_::kEmpenho)
        + QStringLiteral("AND dd.empresa = :EMPRESA ") + SQL_Da_Base(QStringLiteral("dd"))
        + QStringLiteral("AND EXISTS (SELECT 1 FROM viewliq l WHERE l.pkemp = d.pkemp "
                         "AND EXTRACT(MONTH FROM l.datae) = :MES AND EXTRACT(YEAR FROM l.datae) = :ANO) ");
    auto mesPosterior = [](const char* coluna) {
        const QString c = QString::fromLatin1(coluna);
        return QStringLiteral("(") + c + QStringLiteral(" IS NULL OR EXTRACT(YEAR FROM ") + c
               + QStringLiteral(") * 12 + EXTRACT(MONTH FROM ") + c
               + QStringLiteral(") > EXTRACT(YEAR FROM d.datae) * 12 + EXTRACT(MONTH FROM d.datae))");
    };
    Abrir_Consulta(
        QStringLiteral("SELECT CAST(") + unidade
            + QStringLiteral(" AS VARCHAR(20)) AS codunidadesub, d.nempg AS nroempenho, d.datae AS dtempenho, "
                             "CAST(COALESCE(NULLIF(TRIM(tg.codtce), ''), tg.orgao || '0' || tg.unidade, c.codlo_gestor) "
                             "AS VARCHAR(20)) AS codunidadesubrespcontrato, "
                             "CAST(COALESCE(c.contrato_xml, c.contratonum) AS VARCHAR(30)) AS contrato_numero, "
                             "CAST(c.ano AS INTEGER) AS exerciciocontrato, CAST(c.codigo AS VARCHAR(10)) AS contrato_kwim, "
                             "CAST(SUBSTRING(d.termo FROM 3 FOR 3) AS VARCHAR(3)) AS nrosequencialtermoaditivo, "
                             "CAST(NULL AS VARCHAR(30)) AS nroconvenio, CAST(NULL AS DATE) AS dataassinaturaconvenio, "
                             "CAST(NULL AS VARCHAR(30)) AS nroconvenioconge, CAST(NULL AS VARCHAR(2)) AS conv_conge_tp_instr, "
                             "CAST(NULL AS DATE) AS dataassinaturaconge")
            + liquidado
            + QStringLiteral("JOIN contratos c ON c.codigo = d.contrato AND c.db = dd.db "
                             "AND c.tipo_contrato <> 'R' AND COALESCE(c.balco_debito, '') NOT LIKE '7123109%' "
                             "AND COALESCE(c.ataregpreco, 'N') <> 'S' "
                             "LEFT JOIN tabunidade tg ON tg.codlo = c.codlo_gestor AND tg.db = c.db ")
            + liquidadoOnde + QStringLiteral("AND TRIM(COALESCE(d.contrato, '')) <> '' AND ") + mesPosterior("c.dtassi")
            + QStringLiteral(" UNION SELECT CAST(") + unidade
            + QStringLiteral(" AS VARCHAR(20)), d.nempg, d.datae, CAST(NULL AS VARCHAR(20)), CAST(NULL AS VARCHAR(30)), "
                             "CAST(NULL AS INTEGER), CAST(NULL AS VARCHAR(10)), CAST(NULL AS VARCHAR(3)), "
                             "CAST(CASE WHEN cv.tipo IN ('4', '5', '6', '7') THEN COALESCE(cv.numconv_padraotce, cv.numconv) END "
                             "AS VARCHAR(30)), "
                             "CASE WHEN cv.tipo IN ('4', '5', '6', '7') THEN cv.dtassi END, "
                             "CAST(CASE WHEN cv.tipo IN ('1', '2', '3', '8') THEN COALESCE(cv.numconv_padraotce, cv.numconv) END "
                             "AS VARCHAR(30)), "
                             "CAST(cv.conv_conge_tp_instr AS VARCHAR(2)), "
                             "CASE WHEN cv.tipo IN ('1', '2', '3', '8') THEN cv.dtassi END")
            + liquidado + QStringLiteral("JOIN cadconv cv ON cv.convenio = d.convenio AND cv.db = dd.db ")
            + liquidadoOnde + QStringLiteral("AND ") + mesPosterior("cv.dtassi") + QStringLiteral(" ORDER BY 2, 3"),
        CdsAux4, periodo);

    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    const bool semLicitacao = CheckBox_Marcado(tela.chLicitacao);
    // Records 11 and 12 by commitment: unit, number, date.
    using CamposCds::TLinhasPorChave;
    const auto porEmpenho = [](TClientDataSet& cds) {
        return [&cds] {
            return TLinhasPorChave::chave({campo(cds, "CODUNIDADE"), campo(cds, "NROEMPENHO"), digitosData(cds, "DTEMPENHO")});
        };
    };
    const TLinhasPorChave fontes(CdsAux1, porEmpenho(CdsAux1));
    const TLinhasPorChave credores(CdsAux2, porEmpenho(CdsAux2));
    EMP_::Escritor escritor{*this, ordenadores, licitacoes, contratos, semLicitacao};
    while (!CdsAux.Eof()) {
        const EMP_::Empenho empenho = escritor.registro10();
        for (const int linha : fontes.linhas(empenho.chave)) {
            CdsAux1.setRecNo(linha);
            escritor.registro11(empenho);
            ++Contador;
        }
        for (const int linha : credores.linhas(empenho.chave)) {
            CdsAux2.setRecNo(linha);
            escritor.registro12(empenho);
            ++Contador;
        }
        ++Contador;
        Proximo_Registro();
    }

    Atualizar_Progresso(tela.progParcial, -99, CdsAux3.RecordCount(), false);
    for (CdsAux3.First(); !CdsAux3.Eof(); CdsAux3.Next()) {
        escritor.registro20();
        ++Contador;
        Atualizar_Progresso(tela.progParcial, -99, -99, true);
        Processar_Mensagens();
    }

    Atualizar_Progresso(tela.progParcial, -99, CdsAux4.RecordCount(), false);
    for (CdsAux4.First(); !CdsAux4.Eof(); CdsAux4.Next()) {
        escritor.registro30();
        ++Contador;
        Atualizar_Progresso(tela.progParcial, -99, -99, true);
        Processar_Mensagens();
    }
    CdsAux1.Close();
    CdsAux2.Close();
    CdsAux3.Close();
    CdsAux4.Close();
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Bases_Anteriores();
    Limpar_Filtros();
    Fechar_Arquivo();
}
