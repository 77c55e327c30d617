/*
 * Describes records 10 and 11 of the qualification file as data. Each entry joins a field's name,
 * type code and width to the TValores member that feeds it, so a field is added or resized here
 * without touching the code that fills the values. Both tables read the same value structure: the
 * supplier's part is common to them, and each adds the members its own record needs. The members
 * are named as template arguments, so renaming one in TValores stops the build here instead of
 * leaving a field empty.
 */
#include "generators/common/arquivos/EDITAL/HABLIC/TabelasHABLIC.h"

// Each a function's own static: the profiles read the tables while the
// program starts, in whatever order the files are initialised.
const HabilitacaoLicitacao::TTabela& HabilitacaoLicitacao::Campos_Habilitado10()
{
    // dscOrgaoRespRegistro has a null valor because no member feeds it; the entry still holds the
    // reserved field's place and width, and removing it would take the field out of the layout.
    // The document is 14 wide, which fits a company number once Fornecedor has stripped its
    // punctuation. The three certificates each repeat the same group of number, issue date and
    // expiry date.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoCadastro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nomeEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Membro<&TValores::nomeEstrangeiro>},
        {.nome = "objetoSocial", .tipo = u"ST", .tamanho = 2000, .valor = Membro<&TValores::objetoSocial>},
        {.nome = "orgaoRespRegistro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::orgaoRegistro>},
        {.nome = "dscOrgaoRespRegistro", .tipo = u"ST", .tamanho = 150, .valor = nullptr},
        {.nome = "dataRegistro", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataRegistro>},
        {.nome = "nroRegistro", .tipo = u"ST", .tamanho = 20, .valor = Membro<&TValores::nroRegistro>},
        {.nome = "dataRegistroCVM", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataRegistroCVM>},
        {.nome = "nroRegistroCVM", .tipo = u"ST", .tamanho = 20, .valor = Membro<&TValores::nroRegistroCVM>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::uf>},
        {.nome = "nroCertidaoRegularidadeINSS", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroInss>},
        {.nome = "dtEmissaoCertidaoRegularidadeINSS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoInss>},
        {.nome = "dtValidadeCertidaoRegularidadeINSS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeInss>},
        {.nome = "nroCertidaoRegularidadeFGTS", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroFgts>},
        {.nome = "dtEmissaoCertidaoRegularidadeFGTS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoFgts>},
        {.nome = "dtValidadeCertidaoRegularidadeFGTS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeFgts>},
        {.nome = "nroCNDT", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroCndt>},
        {.nome = "dtEmissaoCNDT", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoCndt>},
        {.nome = "dtValidadeCNDT", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeCndt>},
        {.nome = "dtHabilitacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataHabilitacao>},
        {.nome = "presencaLicitantes", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::presenca>},
        {.nome = "renunciaRecurso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::renuncia>},
    };
    // A reference to the static is returned, so callers share one table that is built on the first
    // call. It is const: a layout that differs has to work on a copy.
    return t;
}

// A partner's line repeats the body, units, exercise, process and document of the company's record
// 10, and these are what tie the two together. They come from the values of Fornecedor and
// Valores11, so a change to how record 10 fills them has to reach this record as well.
const HabilitacaoLicitacao::TTabela& HabilitacaoLicitacao::Campos_Socio11()
{
    // nroDocumento is the company's document and nroDocumentoSocio the partner's; swapping the two
    // members would still compile. Unlike record 10, this one carries neither the registration
    // type nor the company's document type.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "tipoDocumentoSocio", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumentoSocio>},
        {.nome = "nroDocumentoSocio", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documentoSocio>},
        {.nome = "nomeEstrangeiroSocio", .tipo = u"ST", .tamanho = 120, .valor = Membro<&TValores::nomeEstrangeiroSocio>},
        {.nome = "tipoParticipacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::participacao>},
    };
    return t;
}
