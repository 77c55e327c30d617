// 5.03 ABERLIC: the opening of each tendering process that the submission
// carries in its publication package (record 10, then its batches, items,
// quotes and works), with the notice documents exported beside the package,
// on the records the years share (generators/common/arquivos/EDITAL/ABERLIC/AberturaEdital.cpp).
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/EDITAL/ABERLIC/AberturaEdital.h"
#include "generators/2026/Registros2026.h"

#include "checks/IntervaloCoordenada.h"

namespace ABERLIC_2026_ {

namespace A = Abertura;

// Record 10 leaves out the processes of COMP '4' or '7' (or none), and an
// annulment or revocation until its rectification is undone.
const char* const kCondicoes10 = "AND CL.COMP NOT IN ('4', '7') "
                                 "AND (NOT (TRIM(COALESCE(CL.TIPOCADASTRO_TCE, '')) STARTING WITH '3' "
                                 "OR TRIM(COALESCE(CL.TIPOCADASTRO_TCE, '')) STARTING WITH '4') "
                                 "OR (CL.HOUVE_RETIF IS NOT NULL AND CL.HOUVE_RETIF <> 'S')) ";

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
        {.nome = "sequenciaFases", .tipo = u"ST", .tamanho = 1, .valor = A::Fases_Ou_Primeira},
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


// The new submission control's rule, an annulment listed.
QString Tipo_Cadastro(TModuloGerador& dm, TClientDataSet&)
{
    return dm.Tipo_Cadastro_Edital(true);
}

// What the year binds, its run's dataset aside.
Abertura::TRegras Regras_Do_Ano()
{
    return {.condicoes10 = QLatin1String(kCondicoes10),
            .ondeLink = "INFORMAR EM MÓDULO VORNAL >> GERADOR CSV >> ABA PARÂMETROS",
            .registro10 = &k10(),
            .tipoCadastro = &Tipo_Cadastro,
            .documentos = &Abertura::Documentos};
}

std::vector<TRegraLida> Regras() { return Abertura::Regras(Regras_Do_Ano()); }

} // namespace ABERLIC_2026_

void TdmGERA2026::GeraEDITAL_ABERLIC()
{
    Abertura::TRegras r = ABERLIC_2026_::Regras_Do_Ano();
    r.obras = &cds10;
    Abertura::Gera(*this, r, m_ultimoDocumentoAberlic, m_verificacoesMantidas);
}

void TdmGERA2026::Abrir_Detalhes_ABERLIC()
{
    Abertura::Abrir_Detalhes(*this, SQL_Regra_Carona(), cds10);
}

void TdmGERA2026::Gravar_Detalhes_ABERLIC(const TProcessoAberlic& p)
{
    Abertura::Gravar_Detalhes(*this, p, cds10, m_verificacoesMantidas, &IntervaloCoordenada::Fora);
}
