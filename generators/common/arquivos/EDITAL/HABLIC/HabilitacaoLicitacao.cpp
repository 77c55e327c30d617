/*
 * Fills the value sets from which the lines of the qualification file are formatted. The
 * supplier's part is built from what the module has read into THabilitacao. The functions for
 * records 10 and 11 take that part by value and add their own fields to the copy, so one base can
 * serve the supplier's line and then the line of each partner. Both expect their datasets to stand
 * on the row to be exported. The reserved record 20 has no data behind it and is written straight
 * out with its log entries.
 */
#include "generators/common/arquivos/EDITAL/HABLIC/HabilitacaoLicitacao.h"

#include "core/FuncoesTexto.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"
#include "generators/common/modulo/CamposCds.h"

namespace HabilitacaoLicitacao {

using CamposCds::campo;

TValores Fornecedor(const TModuloGerador::THabilitacao& h)
{
    // The document is reduced to its digits, since its field holds 14 characters and a punctuated
    // company number takes 18. The corporate purpose is kept for document type 2 alone.
    return {.tipoCadastro = h.tipoCadastro,
            .orgao = h.responsavel.orgao,
            .unidade = h.responsavel.unidade,
            .unidadeConsorcio = h.responsavel.unidadeConsorcio,
            .tipoDocumento = h.tipoDocumento,
            .documento = Somente_Numeros(h.nroDocumento),
            .nomeEstrangeiro = h.nomeEstrangeiro,
            .objetoSocial = h.tipoDocumento == QLatin1String("2") ? h.objetoSocial : QString(),
            .orgaoRegistro = h.orgaoRegistro,
            .dataRegistro = h.dataRegistro,
            .nroRegistro = h.nroRegistro,
            .dataRegistroCVM = h.dataRegistroCVM,
            .nroRegistroCVM = h.nroRegistroCVM,
            .presenca = h.presencaLicitantes,
            .renuncia = h.renunciaRecurso};
}

TValores Valores10(TClientDataSet& cds, TValores v)
{
    using CamposCds::data;
    v.registro = QStringLiteral("10");
    v.exercicio = campo(cds, "EXERCICIOLICITACAO");
    v.processo = campo(cds, "NROPROCESSOLICITATORIO");
    v.inscricaoEstadual = campo(cds, "NROINSCRICAOESTADUAL");
    v.uf = campo(cds, "UFINSCRICAOESTADUAL");
    v.nroInss = campo(cds, "NROCERTIDAOREGULINSS");
    v.emissaoInss = data(cds, "DTEMISSAOCERTIDAOREGULINSS");
    v.validadeInss = data(cds, "DTVALIDADECERTIDAOREGULINSS");
    v.nroFgts = campo(cds, "NROCERTIDAOREGULFGTS");
    v.emissaoFgts = data(cds, "DTEMISSAOCERTIDAOREGULFGTS");
    v.validadeFgts = data(cds, "DTVALIDADECERTIDAOREGULFGTS");
    v.nroCndt = campo(cds, "NROCNDT");
    v.emissaoCndt = data(cds, "DTEMISSAOCNDT");
    v.validadeCndt = data(cds, "DTVALIDADECNDT");
    v.dataHabilitacao = data(cds, "DTHABILITACAO");
    return v;
}

// The tender's fields come from cds and the partner's from socio, while the company's document
// stays as Fornecedor left it in v.
TValores Valores11(TClientDataSet& cds, TClientDataSet& socio, TValores v)
{
    v.registro = QStringLiteral("11");
    v.exercicio = campo(cds, "EXERCICIOLICITACAO");
    v.processo = campo(cds, "NROPROCESSOLICITATORIO");
    v.tipoDocumentoSocio = campo(socio, "TIPODOCUMENTOSOCIO");
    v.documentoSocio = Somente_Numeros(campo(socio, "NRODOCUMENTOSOCIO"));
    v.nomeEstrangeiroSocio = RegistrosEdital::Opcional(socio, "NOMEESTRANGEIROSOCIO");
    v.participacao = campo(socio, "TIPOPARTICIPACAO");
    return v;
}

// Logs one entry for each of the six fields left unfilled, then writes a line that carries nothing
// but its record type.
void Gravar_Reservado(TModuloGerador& dm, const TTabela& tabela)
{
    for (const char* legenda :
         {"(20) EXERCÍCIO EM QUE FOI INSTAURADO O PROCEDIMENTO DE LICITAÇÃO", "(20) NÚMERO DO PROCESSO LICITATÓRIO",
          "(20) TIPO DO DOCUMENTO", "(20) NÚMERO DO DOCUMENTO", "(20) DATA DO CREDENCIAMENTO",
          "(20) CÓDIGO DO ITEM"})
        dm.Gravar_Log({QString::fromUtf8(legenda), QStringLiteral("NÃO INFORMADO."), QString(), false});
    // The line counts in Contador like one with data, so the two statements belong together.
    dm.Gravar_Linha(Formata_Registro(tabela, {.registro = QStringLiteral("20")}), true);
    ++dm.Contador;
}

} // namespace HabilitacaoLicitacao
