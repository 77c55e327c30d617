// 5.03 ABERLIC: the opening of each tendering process that the submission
// carries in its publication package (record 10, then the detail records of
// ABERLIC_Detalhes.cpp), with the notice documents exported beside the package.
// Records: registro10 (the process; records 11 to 20 in ABERLIC_Detalhes.cpp).
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/RegistrosEdital.h"
#include "generators/common/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "platform/base/Exception.h"

#include <limits>

namespace ABERLIC_ {

using CamposCds::campo;

const char* const kCadLicitacao = "Informar em: Compras > Cad.Licitação";
const char* const kCadastro = "MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE LICITAÇÃO";
const char* const kPublicacoes = "MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > PUBLICAÇÕES";

// The notice publications of the process, in the order of their numbers.
QString Publicacao(const char* tipo, const char* pular)
{
    return QStringLiteral("(SELECT FIRST 1 %1 P.DTPUB FROM PUBLICLIC P WHERE P.FK_CADLIC = CL.PK_CADLIC "
                          "AND P.EDITAL = 'S' AND %2 ")
               .arg(QLatin1String(pular), QLatin1String(tipo))
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("P")) + QStringLiteral(" ORDER BY P.NROPUBL)");
}

// The record-10 selection of the entity (:EMPRESA); with `apenasObras` only
// works and engineering services and purchases for them.
QString GeraEDITAL_ABERLIC_Sql(bool apenasObras)
{
    const char* const oficial = "P.TIPOPUBL LIKE '%DIARIO OFICIAL%'";
    const char* const outro = "(P.TIPOPUBL IS NULL OR P.TIPOPUBL NOT LIKE '%DIARIO OFICIAL%')";
    return QStringLiteral(
               "SELECT DISTINCT CL.PK_CADLIC, CL.NUMLIC, PL.CODPUBL, CL.PROCLIC AS NROPROCESSO_KWIM, CL.DTRETIF, "
               "CL.CHAMADAPUB, CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, CL.ANO AS EXERCICIOLICITACAO, "
               "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.MOTIVO, "
               "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' ELSE '2' END "
               "AS LEI_LICITACAO, ")
           + TdmGERA2026::SQL_Codigo_Modalidade()
           + QStringLiteral(" AS CODMODALIDADELICITACAO, "
               "CASE WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END AS NATUREZAPROCEDIMENTO, "
               "CL.SEQUENCIAFASES_TCE, CL.PROCESSO_DATA AS DTABERTURA, CL.NUMPRO AS NROEDITAL, "
               "CL.ANOMOD AS EXERCICIOEDITAL, PL.DTPUB, PN.DTAALT AS DTPUB_PNCP, PN.LOCATION AS LINK_PNCP, "
               "CL.DTREAL AS DTRECEBIMENTODOC, CL.DTENV AS DTABERTURAENVELOPES, "
               "CASE WHEN CL.DISCR7 LIKE '%MAIOR PRECO%' THEN '4' "
               "WHEN CL.DISCR7 LIKE '%TECNICA E PRECO%' THEN '3' "
               "WHEN CL.DISCR7 LIKE '%MELHOR TECNICA%' THEN '2' "
               "ELSE '1' END AS CRITERIOJULGAMENTO, "
               "CL.MODO_DISPUTA_PE, COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, CL.DISCR AS OBJETO, "
               "CL.ORCAMENTO_SIGILOSO, CL.VALOR, "
               "CASE WHEN SUBSTRING(OB.FONTE FROM 1 FOR 1) IN ('1', '2', '3', '4', '5') "
               "THEN SUBSTRING(OB.FONTE FROM 1 FOR 1) ELSE '9' END AS ORIGEMRECURSO, "
               "(SELECT COUNT(DISTINCT CP.CODIF) FROM CADPRO CP WHERE CP.NUMLIC = CL.NUMLIC ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("CP"))
           + QStringLiteral(
               ") AS NROCONVIDADO, "
               "CL.PRAZOEXTP, CL.PRAZOEX AS PRAZOEXECUCAO, CL.DISCR9 AS FORMAPAGAMENTO, "
               "CL.DISCR7 AS CRITERIOACEITABILIDADE, "
               "CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' "
               "WHEN CL.DISCR7 LIKE '%MENOR ACRESCIMO%' THEN '2' "
               "WHEN CL.DISCR7 LIKE '%MENOR PRECO GLOBAL%' AND COALESCE(CL.ESPECIETCE, '2') = '1' THEN '4' "
               "ELSE '3' END AS CRITERIOADJUDICACAO, "
               "CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' AND NOT EXISTS (SELECT 1 FROM CADPROLIC PR "
               "WHERE PR.FK_CADLIC = CL.PK_CADLIC AND PR.LOTELIC IS NULL ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("PR"))
           + QStringLiteral(") THEN 'LOTE' WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN 'GLOBAL' ELSE 'ITEM' END "
                            "AS PROCESSOPORLOTE, "
                            "CL.MICROEMPRESA, CL.DATAE AS DTEDITALCONVITE, ")
           + Publicacao(oficial, "") + QStringLiteral(" AS DTPUBLICACAOEDITALDO, ") + Publicacao(outro, "")
           + QStringLiteral(" AS DTPUBLICACAOEDITALVEICULO1, ") + Publicacao(outro, "SKIP 1")
           + QStringLiteral(" AS DTPUBLICACAOEDITALVEICULO2 "
                            "FROM CADLIC CL "
                            "JOIN CADLICITACAO C ON C.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
                            "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC "
                            "LEFT JOIN CADLIC_PNCP PN ON PN.FK_CADLIC = CL.PK_CADLIC ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("PN"))
           + QStringLiteral("LEFT JOIN PUBLICLIC PL ON PL.FK_CADLIC = CL.PK_CADLIC AND PL.EDITAL = 'S' "
                            "AND PL.CODPUBL = (SELECT MAX(P.CODPUBL) FROM PUBLICLIC P "
                            "WHERE P.FK_CADLIC = CL.PK_CADLIC AND P.EDITAL = 'S' ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("P")) + QStringLiteral(") ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("PL"))
           + QStringLiteral("LEFT JOIN CADOBRA OB ON OB.NUMLIC = CL.NUMLIC AND OB.DB = CL.DB "
                            "WHERE CL.EMPRESA = :EMPRESA AND ")
           + QStringLiteral("CL.DATAE IS NOT NULL AND") + TdmGERA2026::SQL_Regra_Carona() + QStringLiteral("AND")
           + TdmGERA2026::SQL_Modalidade_Licitacao()
           + QStringLiteral("AND CL.COMP NOT IN ('4', '7') "
                            // An annulment or revocation only once its rectification is undone.
                            "AND (NOT (TRIM(COALESCE(CL.TIPOCADASTRO_TCE, '')) STARTING WITH '3' "
                            "OR TRIM(COALESCE(CL.TIPOCADASTRO_TCE, '')) STARTING WITH '4') "
                            "OR (CL.HOUVE_RETIF IS NOT NULL AND CL.HOUVE_RETIF <> 'S')) ")
           + (apenasObras ? QStringLiteral("AND COALESCE(CL.ESPECIETCE, '2') IN ('1', '7') ") : QString())
           + TdmGERA2026::SQL_Da_Base({"CL", "C", "MA", "ML"})
           + QStringLiteral(" ORDER BY NROPROCESSOLICITATORIO, PK_CADLIC, ORIGEMRECURSO");
}

// The first contact address of the procurement department.
QString Email(TdmGERA2026& dm)
{
    dm.Abrir_Consulta(QStringLiteral("SELECT FIRST 1 EMAIL FROM EMAIL ORDER BY PK_EMAIL"), dm.CdsAux8);
    const QString email = campo(dm.CdsAux8, "EMAIL");
    dm.CdsAux8.Close();
    return email;
}

// The submission's processes, once the entity has some in the submission control.
void Abrir_Controle(TdmGERA2026& dm)
{
    dm.Abrir_Consulta(QStringLiteral("SELECT FIRST 1 r.NUMERO FROM GAVRO_CTRL_REMESSA r "
                                     "JOIN GAVRO_CTRL_PROCESSO p ON p.FK_GAVRO_CTRL_REMESSA = r.PK_GAVRO_CTRL_REMESSA "
                                     "WHERE UPPER(TRIM(r.AMBIENTE)) = UPPER(TRIM(:AMBIENTE)) AND p.ARQUIVO = 'EDITAL' "
                                     "AND r.EMPRESA = :EMPRESA ")
                          + TdmGERA2026::SQL_Da_Base(QStringLiteral("r")) + QStringLiteral(" ORDER BY r.NUMERO DESC"),
                      dm.CdsAux8,
                      {{QStringLiteral("AMBIENTE"), Variant(dm.FAmbienteEdital)},
                       {QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
    const bool tem = !dm.CdsAux8.IsEmpty();
    dm.CdsAux8.Close();
    if (tem)
        dm.Abrir_Controle_Edital();
    else
        dm.QControleEdital.Close();
}

// A date of the row as a moment; an empty one comes before every date.
qint64 Momento(TClientDataSet& cds, const char* nome)
{
    const TField& f = cds.FieldByName(QString::fromLatin1(nome));
    return f.IsNull() ? std::numeric_limits<qint64>::min() : f.AsDateTime().toMSecsSinceEpoch();
}

bool Vazio(TClientDataSet& cds, const char* nome)
{
    return campo(cds, nome).trimmed().isEmpty();
}

// The portal's address of the notice for the public.
QString Link_PNCP(const QString& location)
{
    QString link = location.trimmed();
    qsizetype i = link.indexOf(QLatin1String("pncp-api/v1/orgaos"));
    if (i >= 0)
        link.replace(i, 18, QStringLiteral("app/editais"));
    i = link.indexOf(QLatin1String("compras/"));
    if (i >= 0)
        link.remove(i, 8);
    return link;
}

// The checks of record 10, logged before it is written.
void Verificar_Registro_10(TdmGERA2026& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString processo = campo(cds, "NROPROCESSO_KWIM");
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    const QString cadastro = QString::fromUtf8(kCadastro);
    const QString publicacoes = QString::fromUtf8(kPublicacoes);
    if (dm.linkEdital.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) LINK DOS DOCUMENTOS DA LICITAÇÃO"), naoInformado,
                       QStringLiteral("INFORMAR EM MÓDULO VORNAL >> GERADOR CSV >> ABA PARÂMETROS"), false});
    if (campo(cds, "FORMAPAGAMENTO").isEmpty())
        dm.Gravar_Log({QStringLiteral("A forma de pagamento da Licitação: ") + processo, naoInformado,
                       QString::fromUtf8(kCadLicitacao), false});
    if (campo(cds, "PRAZOEXECUCAO").isEmpty())
        dm.Gravar_Log({QStringLiteral("Prazo de Execução da Licitação: ") + processo, naoInformado,
                       QString::fromUtf8(kCadLicitacao), false});
    if (campo(cds, "DTRECEBIMENTODOC").isEmpty())
        dm.Gravar_Log({QStringLiteral("Data prevista para recebimento da documentação"),
                       QStringLiteral("Nao Informado para a licitação: ") + processo, QString::fromUtf8(kCadLicitacao),
                       false});
    const QString abertura = QStringLiteral("DATA DE ABERTURA DO PROC. ADMINISTRATIVO");
    if (Vazio(cds, "DTABERTURA"))
        dm.Gravar_Log({abertura, QStringLiteral("NÃO INFORMADO. Processo: ") + processo, cadastro, false});
    if (Vazio(cds, "DTPUBLICACAOEDITALDO"))
        dm.Gravar_Log({QStringLiteral("DATA DE PUBLICAÇÃO DO EDITAL NO DIÁRIO OFICIAL"),
                       QStringLiteral("NÃO INFORMADO. Processo: ") + processo, publicacoes, true});

    const qint64 dtAbertura = Momento(cds, "DTABERTURA");
    const qint64 dtEdital = Momento(cds, "DTEDITALCONVITE");
    const bool comAbertura = !cds.FieldByName(QStringLiteral("DTABERTURA")).IsNull();
    const QString textoAbertura = campo(cds, "DTABERTURA");
    if (dtAbertura > dtEdital)
        dm.Gravar_Log({abertura,
                       QStringLiteral("A DATA DO PROC. ADMINISTRATIVO NÃO PODE SER POSTERIOR A DATA DO EDITAL.  "
                                      "Processo: ")
                           + processo + QStringLiteral(" DATA DE ABERTURA DO PROC. ADM.: ") + textoAbertura
                           + QStringLiteral(", DATA DO EDITAL: ") + campo(cds, "DTEDITALCONVITE"),
                       cadastro, false});
    const auto posteriorA = [&](const char* publicacao, const QString& texto) {
        if (!comAbertura || cds.FieldByName(QString::fromLatin1(publicacao)).IsNull()
            || dtAbertura <= Momento(cds, publicacao))
            return;
        dm.Gravar_Log({abertura,
                       texto + QStringLiteral("  Processo: ") + processo
                           + QStringLiteral(", DATA DE ABERTURA DO PROC. ADM.: ") + textoAbertura
                           + QStringLiteral(", DATA DA PUBLICAÇÃO: ") + campo(cds, publicacao),
                       publicacoes, false});
    };
    posteriorA("DTPUBLICACAOEDITALDO",
               QStringLiteral("A DATA DO PROC. ADMINISTRATIVO NÃO PODE SER POSTERIOR A DATA DE PUBLICAÇÃO DO EDITAL EM "
                              "DIÁRIO OFICIAL."));
    for (const char* veiculo : {"DTPUBLICACAOEDITALVEICULO1", "DTPUBLICACAOEDITALVEICULO2"})
        posteriorA(veiculo, QStringLiteral("A DATA DO PROC. ADMINISTRATIVO NÃO PODE SER POSTERIOR A DATA DE "
                                           "PUBLICAÇÃO DO EDITAL."));
    if (!cds.FieldByName(QStringLiteral("DTEDITALCONVITE")).IsNull()
        && !cds.FieldByName(QStringLiteral("DTRECEBIMENTODOC")).IsNull()
        && dtEdital > Momento(cds, "DTRECEBIMENTODOC"))
        dm.Gravar_Log({QStringLiteral("DATA DO EDITAL"),
                       QStringLiteral("A DATA DO EDITAL NÃO PODE SER POSTERIOR À DATA DE RECEBIMENTO DA "
                                      "DOCUMENTAÇÃO.  Processo: ")
                           + processo + QStringLiteral(", DATA DO EDITAL: ") + campo(cds, "DTEDITALCONVITE")
                           + QStringLiteral(", DATA DE RECEBIMENTO DA DOCUMENTAÇÃO: ")
                           + campo(cds, "DTRECEBIMENTODOC"),
                       cadastro, false});
}

// The process records of the file; record 10 keeps the process and its
// registration type for the documents and the detail records.
struct Escritor {
    TdmGERA2026& dm;
    QString email;
    TdmGERA2026::TProcessoAberlic p;
    QString tipo;
    void registro10();
};

// Record 10 of CdsAux's process, located in QControleEdital.
void Escritor::registro10()
{
    TClientDataSet& cds = dm.CdsAux;
    p = TdmGERA2026::TProcessoAberlic();
    p.pkCadlic = campo(cds, "PK_CADLIC");
    p.numlic = campo(cds, "NUMLIC");
    p.processoKwim = campo(cds, "NROPROCESSO_KWIM");
    p.exercicio = campo(cds, "EXERCICIOLICITACAO");
    p.nroProcesso = campo(cds, "NROPROCESSOLICITATORIO");
    const auto responsavel = dm.Responsavel_Edital(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"), p.exercicio);
    p.orgao = responsavel.orgao;
    p.unidade = responsavel.unidade;
    p.unidadeConsorcio = responsavel.unidadeConsorcio;
    const QString modalidade = campo(cds, "CODMODALIDADELICITACAO");
    const bool concurso = modalidade == QLatin1String("4");
    p.naturezaObjeto = concurso ? QString() : campo(cds, "NATUREZAOBJETO");
    p.criterioAdjudicacao = campo(cds, "CRITERIOADJUDICACAO");
    tipo = dm.Tipo_Cadastro_Edital(true);
    const QString lei = campo(cds, "LEI_LICITACAO");
    QString disputa;
    if (lei == QLatin1String("1")) {
        const QString modo = campo(cds, "MODO_DISPUTA_PE").trimmed();
        disputa = modo == QLatin1String("1")   ? QStringLiteral("3")
                  : modo == QLatin1String("2") ? QStringLiteral("2")
                                               : QStringLiteral("1");
    }
    QString fases = campo(cds, "SEQUENCIAFASES_TCE").trimmed().left(1);
    if (fases.isEmpty())
        fases = QStringLiteral("1");
    const QString origem = campo(cds, "ORIGEMRECURSO");

    Verificar_Registro_10(dm);

    const auto f = [](const char* codigo, int largura, const QString& valor) {
        return Formata_Campo(QString::fromLatin1(codigo), largura, valor);
    };
    dm.Gravar_Linha(
        f("TF", 2, QStringLiteral("10")) + f("ST", 1, tipo) + f("TF", 3, p.orgao) + f("ST", 8, p.unidade)
            + f("ST", 4, p.unidadeConsorcio) + f("ST", 4, p.exercicio) + f("ST", 16, p.nroProcesso)
            + f("ST", 150, tipo != QLatin1String("1") ? campo(cds, "MOTIVO") : QString()) + f("ST", 1, lei)
            + f("TF", 2, modalidade)
            + f("TF", 1,
                campo(cds, "CHAMADAPUB") == QLatin1String("S") ? QStringLiteral("3")
                                                                : campo(cds, "NATUREZAPROCEDIMENTO"))
            + f("ST", 1, fases) + f("DS", 8, campo(cds, "DTABERTURA")) + f("ST", 10, campo(cds, "NROEDITAL"))
            + f("ST", 4, campo(cds, "EXERCICIOEDITAL")) + f("DS", 8, campo(cds, "DTPUB"))
            + f("ST", 800, dm.linkEdital) + f("DS", 8, campo(cds, "DTPUB_PNCP").left(10))
            + f("ST", 200, Link_PNCP(campo(cds, "LINK_PNCP"))) + f("DS", 8, campo(cds, "DTRECEBIMENTODOC"))
            + f("DS", 8, campo(cds, "DTABERTURAENVELOPES"))
            + f("ST", 1, concurso ? QStringLiteral(" ") : campo(cds, "CRITERIOJULGAMENTO")) + f("ST", 1, disputa)
            + f("ST", 1, p.naturezaObjeto) + f("ST", 1000, campo(cds, "OBJETO"))
            + f("ST", 1,
                campo(cds, "ORCAMENTO_SIGILOSO") == QLatin1String("S") ? QStringLiteral("2") : QStringLiteral("1"))
            + f("VL", 14, CamposCds::valor(cds, "VALOR")) + f("ST", 1, origem)
            + f("ST", 150, origem == QLatin1String("9") ? QStringLiteral("Outras origens de recurso") : QString())
            + f("ST", 3, modalidade == QLatin1String("1") ? campo(cds, "NROCONVIDADO") : QStringLiteral(" "))
            + f("ST", 250, QString())
            + f("ST", 1, campo(cds, "PRAZOEXTP") == QLatin1String("M") ? QStringLiteral("2") : QStringLiteral("1"))
            + f("ST", 4, campo(cds, "PRAZOEXECUCAO")) + f("ST", 80, campo(cds, "FORMAPAGAMENTO"))
            + f("ST", 80, campo(cds, "CRITERIOACEITABILIDADE")) + f("ST", 1, p.criterioAdjudicacao)
            + f("ST", 150,
                p.criterioAdjudicacao == QLatin1String("3") ? campo(cds, "CRITERIOACEITABILIDADE") : QString())
            + f("ST", 1,
                campo(cds, "PROCESSOPORLOTE").trimmed() == QLatin1String("LOTE") ? QStringLiteral("1")
                                                                                  : QStringLiteral("2"))
            + f("ST", 1, campo(cds, "MICROEMPRESA") != QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("2"))
            + f("ST", 200, email),
        true);
    ++dm.Contador;
    dm.Marcar_Controle();
}

} // namespace ABERLIC_

void TdmGERA2026::GeraEDITAL_ABERLIC()
{
    if (!Abrir_Arquivo(QStringLiteral("5.03 ABERLIC - Abertura da Licitação")))
        return;
    Contador = 0;
    m_ultimoDocumentoAberlic.clear();
    if (!Controle_Tem_Registros_Pacote(Numero_Remessa(), CodEntidade, 1, FAmbienteEdital)) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    Verificar_Ano_Modalidade();
    Verificar_Processo_Licitatorio();
    Verificar_Solicitacao();
    Verificar_Codigo_Produto();
    Numerar_Pacotes_Processo();
    const TBasesAnteriores bases(*this);

    try {
        Abrir_Consulta(ABERLIC_::GeraEDITAL_ABERLIC_Sql(ApenasObras), CdsAux,
                       {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}});
    } catch (const EDatabaseError&) {
        Mostra_Mensagem(QStringLiteral("Atualizar as Definições de Tabela (TABDEF)"), mtInformation, {mbOK});
        // Without its selection the file has nothing to carry.
        Gravar_Arquivo_Vazio();
        Fechar_Bases_Anteriores();
        Fechar_Arquivo();
        return;
    }
    CdsAux.setIndexFieldNames(QStringLiteral("NROPROCESSOLICITATORIO"));
    CdsAux.First();
    ABERLIC_::Escritor e{*this, ABERLIC_::Email(*this), {}, {}};
    Abrir_Detalhes_ABERLIC();
    ABERLIC_::Abrir_Controle(*this);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);

    // Whatever way the file ends, the checks it kept open close.
    struct TSoltaVerificacoes {
        std::shared_ptr<void>& mantidas;
        ~TSoltaVerificacoes() { mantidas.reset(); }
    } soltaVerificacoes{m_verificacoesMantidas};
    bool gerouDados = false;
    while (!CdsAux.Eof()) {
        if (Localizar_Controle(CamposCds::campo(CdsAux, "NUMLIC"), CamposCds::campo(CdsAux, "CODPUBL"), 1)) {
            e.registro10();
            GeraEDITAL_ABERLIC_Documentos(e.p, e.tipo, CdsAux.FieldByName(QStringLiteral("DTRETIF")).AsDate());
            if (!FProcLicAnuladoLista || !FProcLicAnuladoLista->contains(e.p.numlic))
                Gravar_Detalhes_ABERLIC(e.p);
            gerouDados = true;
        }
        Proximo_Registro();
    }
    if (!gerouDados)
        Gravar_Arquivo_Vazio();
    Fechar_Bases_Anteriores();
    Fechar_Arquivo();
    // Also after an empty selection: the submission's processes missing from
    // the file are what the user must hear about.
    Verificar_Processos_Nao_Gerados(1);
}

void TdmGERA2026::GeraEDITAL_ABERLIC_Documentos(const TProcessoAberlic& p, const QString& tipoCadastro,
                                                const QDate& dtRetif)
{
    if (p.numlic == m_ultimoDocumentoAberlic)
        return;
    m_ultimoDocumentoAberlic = p.numlic;
    // A rectification sends no document again.
    if (tipoCadastro == QLatin1String("2"))
        return;
    const QString nome = Prefixo_Documento(p.orgao, p.unidade, p.unidadeConsorcio) + QLatin1Char('_') + p.exercicio
                         + QLatin1Char('_') + p.nroProcesso;
    const auto salvar = [&](int kind, const QString& prefixo, const QDate& data) {
        if (!Abrir_Documento_Processo(p.numlic, kind, data))
            return false;
        Salvar_Documento(prefixo + nome, QAnexos.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString(),
                         QAnexos.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes());
        return true;
    };
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. PROCESSO: ") + p.processoKwim;
    const QString resolver = QString::fromUtf8(RegistrosEdital::kOndeDocumentos);
    // A change of the notice sends the notice of the rectification's date.
    if (tipoCadastro == QLatin1String("5")) {
        if (!dtRetif.isValid() || !salvar(1, QStringLiteral("EDITAL_"), dtRetif))
            Gravar_Log({QStringLiteral("(DOCUMENTO) MODIFICAÇÃO DO EDITAL DE LICITAÇÃO"), naoInformado,
                        resolver + QStringLiteral(".\rOBS: Data do documento deve ser a mesma informada na "
                                                  "retificação da licitação - ")
                            + (dtRetif.isValid() ? dtRetif.toString(QStringLiteral("dd/MM/yyyy")) : QString()),
                        false});
    } else if (!salvar(1, QStringLiteral("EDITAL_"), QDate())) {
        Gravar_Log({QStringLiteral("(DOCUMENTO) EDITAL DE LICITAÇÃO"), naoInformado, resolver, false});
    }
    if (p.naturezaObjeto == QLatin1String("1")) {
        for (const RegistrosEdital::TDocumentoObra& d : RegistrosEdital::kDocumentosObra)
            if (!salvar(d.kind, QStringLiteral("EDITAL_") + QLatin1String(d.nome), QDate()) && d.legenda)
                Gravar_Log({QString::fromUtf8(d.legenda), naoInformado, resolver, false});
    }
    QAnexos.Close();
}
