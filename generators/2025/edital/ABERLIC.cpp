// 5.03 ABERLIC: the opening of each tendering process that the submission
// carries in its publication package (record 10, then its batches, items,
// quotes and works), with the notice documents exported beside the package,
// on the records the years share (generators/common/arquivos/EDITAL/ABERLIC/AberturaEdital.cpp).
// Unlike 2026: every COMP and rectified annulment selected, the older
// control's registration type, its own link advice, a blank phase order, and
// the annulment or revocation term exported alone for types 3 and 4. The
// layout's checks of a judgement criterion 6 to 8 or of none of 1 to 4 and
// its empty body of a process without exercise never apply: the selection
// gives the criteria 1 to 4 only, and a process of an exercise only (the
// adhesion rule leaves out a blank year).
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/EDITAL/ABERLIC/AberturaEdital.h"
#include "generators/2025/Registros2025.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

#include "checks/IntervaloCoordenada.h"

namespace ABERLIC_2025_ {

namespace A = Abertura;

const A::TTabela& k10()
{
    static const A::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::tipoCadastro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&A::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&A::TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&A::TValores::processo>},
        {.nome = "dscMotivo", .tipo = u"ST", .tamanho = 150, .valor = Membro<&A::TValores::motivo>},
        {.nome = "leiLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::lei>},
        {.nome = "codModalidadeLicitacao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&A::TValores::modalidade>},
        {.nome = "naturezaProcedimento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&A::TValores::natureza>},
        {.nome = "sequenciaFases", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::fases>},
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&A::TValores::dataAbertura>},
        {.nome = "nroEdital", .tipo = u"ST", .tamanho = 10, .valor = Membro<&A::TValores::nroEdital>},
        {.nome = "exercicioEdital", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::exercicioEdital>},
        {.nome = "dtPublicacaoEdital", .tipo = u"DS", .tamanho = 8, .valor = Membro<&A::TValores::dataPublicacao>},
        {.nome = "linkEdital", .tipo = u"ST", .tamanho = 800, .valor = Membro<&A::TValores::link>},
        {.nome = "dtPublicacaoPNCP", .tipo = u"DS", .tamanho = 8, .valor = Membro<&A::TValores::dataPncp>},
        {.nome = "linkPNCP", .tipo = u"ST", .tamanho = 200, .valor = Membro<&A::TValores::linkPncp>},
        {.nome = "dtRecebimentoDoc", .tipo = u"DS", .tamanho = 8, .valor = Membro<&A::TValores::dataRecebimento>},
        {.nome = "dtAberturaEnvelopes", .tipo = u"DS", .tamanho = 8, .valor = Membro<&A::TValores::dataEnvelopes>},
        {.nome = "criterioJulgamento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::criterioJulgamento>},
        {.nome = "modoDisputa", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::disputa>},
        {.nome = "naturezaObjeto", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::naturezaObjeto>},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 1000, .valor = Membro<&A::TValores::objeto>},
        {.nome = "orcamentoSigiloso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::orcamentoSigiloso>},
        {.nome = "vlContratacao", .tipo = u"VL", .tamanho = 14, .valor = Membro<&A::TValores::valor>},
        {.nome = "origemRecurso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::origem>},
        {.nome = "dscOrigemRecurso", .tipo = u"ST", .tamanho = 150, .valor = Membro<&A::TValores::outraOrigem>},
        {.nome = "nroConvidado", .tipo = u"ST", .tamanho = 3, .valor = Membro<&A::TValores::nroConvidado>},
        {.nome = "clausulaProrrogacao", .tipo = u"ST", .tamanho = 250, .valor = nullptr},
        {.nome = "unidadeMedidaPrazoExecucao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::prazoTipo>},
        {.nome = "prazoExecucao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&A::TValores::prazo>},
        {.nome = "formaPagamento", .tipo = u"ST", .tamanho = 80, .valor = Membro<&A::TValores::formaPagamento>},
        {.nome = "criterioAceitabilidade", .tipo = u"ST", .tamanho = 80, .valor = Membro<&A::TValores::criterioAceitabilidade>},
        {.nome = "criterioAdjudicacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::criterioAdjudicacao>},
        {.nome = "dscCriterioAdjudicacao", .tipo = u"ST", .tamanho = 150, .valor = Membro<&A::TValores::outroCriterio>},
        {.nome = "processoPorLote", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::porLote>},
        {.nome = "beneficioMicroEmpresa", .tipo = u"ST", .tamanho = 1, .valor = Membro<&A::TValores::microempresa>},
        {.nome = "emailContato", .tipo = u"ST", .tamanho = 200, .valor = Membro<&A::TValores::email>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<A::TValores>(QStringLiteral("ABERLIC"), {{"10", &k10()}, {"11", &A::kRegistro11()},
        {"12", &A::kRegistro12()}, {"13", &A::kRegistro13()}, {"14", &A::kRegistro14()}});
}


// On the older control the process's own type, on the new one the control
// row's (an annulment listed); the user's forced type last.
QString Tipo_Cadastro(TModuloGerador& dm, TClientDataSet& cds)
{
    if (!dm.Controle_Edital_Antigo())
        return dm.Tipo_Cadastro_Edital(true);
    if (dm.FForcarTipoCadastroEdital == 1 || dm.FForcarTipoCadastroEdital == 2)
        return QString::number(dm.FForcarTipoCadastroEdital);
    return CamposCds::campo(cds, "TIPOCADASTRO");
}

// An annulment (3) or a revocation (4) sends its term alone, once per
// process; the other types their notice and works documents as 2026.
void Documentos(TModuloGerador& dm, const A::TProcesso& p, const QString& tipoCadastro, const QDate& dtRetif,
                QString& ultimo)
{
    const bool anulacao = tipoCadastro == QLatin1String("3");
    if (!anulacao && tipoCadastro != QLatin1String("4")) {
        A::Documentos(dm, p, tipoCadastro, dtRetif, ultimo);
        return;
    }
    if (p.numlic == ultimo)
        return;
    ultimo = p.numlic;
    RegistrosEdital::TDocumentosProcesso documentos(dm, p.numlic, p.naturezaObjeto == QLatin1String("1"));
    if (documentos.Abrir(7))
        dm.Salvar_Documento(QLatin1String(anulacao ? "EDITAL_ANULACAO_" : "EDITAL_REVOGACAO_")
                                + A::Nome_Documento(dm, p),
                            dm.QAnexos.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString(),
                            dm.QAnexos.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes());
    else
        dm.Gravar_Log({QStringLiteral("(DOCUMENTO) TERMO DE ANULAÇÃO OU REVOGAÇÃO"),
                       QStringLiteral("NÃO INFORMADO. PROCESSO: ") + p.processoKwim,
                       QString::fromUtf8(RegistrosEdital::kOndeDocumentos), false});
    dm.QAnexos.Close();
}

// What the year binds, its run's dataset aside.
Abertura::TRegras Regras_Do_Ano()
{
    return {.ondeLink = "INFORMAR EM MÓDULO VORTA >> GERADOR CSV >> ABA PARÂMETROS",
            .registro10 = &k10(),
            .tipoCadastro = &Tipo_Cadastro,
            .documentos = &Documentos};
}

std::vector<TRegraLida> Regras() { return Abertura::Regras(Regras_Do_Ano()); }

} // namespace ABERLIC_2025_

void TdmGERA2025::GeraEDITAL_ABERLIC()
{
    Abertura::TRegras r = ABERLIC_2025_::Regras_Do_Ano();
    // The works rows in a dataset of their own.
    r.obras = &CdsAux5;
    // The last process whose documents went out and the checks' connections
    // live for this file.
    QString ultimoDocumento;
    std::shared_ptr<void> verificacoes;
    Abertura::Gera(*this, r, ultimoDocumento, verificacoes);
}
