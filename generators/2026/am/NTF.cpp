// 5.26 NTF: the invoices attached to the month's liquidations (10), each
// with the liquidations it supports (20). This year's own: a foreign issuer
// is of kind 3, and records 10 and 20 name it after its document number.
#include "generators/2026/Registros2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/AM/NTF/EscritorNTF.h"

namespace NTF_2026_ {

namespace Campos10 = EscritorNTF::Campos10;
namespace Campos20 = EscritorNTF::Campos20;

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorNTF::TTabelas& tabelas()
{
    static const EscritorNTF::TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
                {.nome = "codNotaFiscal", .tipo = u"ST", .tamanho = 15, .valor = Campos10::codigo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = Campos10::orgao},
                {.nome = "NFNUMERO", .tipo = u"ST", .tamanho = 20, .valor = Campos10::numero},
                {.nome = "NFSERIE", .tipo = u"ST", .tamanho = 8, .valor = Campos10::serie},
                {.nome = "TIPODOCUMENTO", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoDocumento},
                {.nome = "NRODOCUMENTO", .tipo = u"ST", .tamanho = 14, .valor = Campos10::documento},
                {.nome = "nomeEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Campos10::nomeEstrangeiro},
                {.nome = "NROINSCESTADUAL", .tipo = u"ST", .tamanho = 30, .valor = Campos10::inscEstadual},
                {.nome = "NROINSCMUNICIPAL", .tipo = u"ST", .tamanho = 30, .valor = Campos10::inscMunicipal},
                {.nome = "NOMEMUNICIPIO", .tipo = u"ST", .tamanho = 120, .valor = Campos10::municipio},
                {.nome = "CEPMUNICIPIO", .tipo = u"ST", .tamanho = 8, .valor = Campos10::cep},
                {.nome = "UFCREDOR", .tipo = u"ST", .tamanho = 2, .valor = Campos10::uf},
                {.nome = "NOTAFISCALELETRONICA", .tipo = u"ST", .tamanho = 1, .valor = Campos10::eletronica},
                {.nome = "CHAVEACESSO", .tipo = u"ST", .tamanho = 44, .valor = Campos10::chave},
                {.nome = "OUTRACHAVEACESSO", .tipo = u"ST", .tamanho = 60, .valor = Campos10::outraChave},
                {.nome = "NFAIDF", .tipo = u"ST", .tamanho = 15, .valor = Campos10::aidf},
                {.nome = "DTEMISSAONF", .tipo = u"DS", .tamanho = 8, .valor = Campos10::emissao},
                {.nome = "DTVENCIMENTONF", .tipo = u"DS", .tamanho = 8, .valor = Campos10::vencimento},
                {.nome = "NFVALORTOTAL", .tipo = u"VL", .tamanho = 14, .valor = Campos10::total},
                {.nome = "NFVALORDESCONTO", .tipo = u"VL", .tamanho = 14, .valor = Campos10::desconto},
                {.nome = "NFVALORLIQUIDO", .tipo = u"VL", .tamanho = 14, .valor = Campos10::total},
            },
        .registro20 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Campos20::tipo},
                {.nome = "NFNUMERO", .tipo = u"ST", .tamanho = 20, .valor = Campos20::numero},
                {.nome = "NFSERIE", .tipo = u"ST", .tamanho = 8, .valor = Campos20::serie},
                {.nome = "TIPODOCUMENTO", .tipo = u"ST", .tamanho = 1, .valor = Campos20::tipoDocumento},
                {.nome = "NRODOCUMENTO", .tipo = u"ST", .tamanho = 14, .valor = Campos20::documento},
                {.nome = "nomeEstrangeiro", .tipo = u"ST", .tamanho = 120, .valor = Campos20::nomeEstrangeiro},
                {.nome = "CHAVEACESSO", .tipo = u"ST", .tamanho = 44, .valor = Campos20::chave},
                {.nome = "DTEMISSAONF", .tipo = u"DS", .tamanho = 8, .valor = Campos20::emissao},
                {.nome = "CODUNIDADE", .tipo = u"ST", .tamanho = 8, .valor = Campos20::unidade},
                {.nome = "DTEMPENHO", .tipo = u"DS", .tamanho = 8, .valor = Campos20::dataEmpenho},
                {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = Campos20::empenho},
                {.nome = "DTLIQUIDACAO", .tipo = u"DS", .tamanho = 8, .valor = Campos20::dataLiquidacao},
                {.nome = "NROLIQUIDACAO", .tipo = u"ST", .tamanho = 22, .valor = Campos20::liquidacao},
            },
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorNTF::Descrever(tabelas());
}

// The shared rules: the key checked, a foreign issuer's own document.
std::vector<TRegraLida> Regras() { return EscritorNTF::Regras(); }

} // namespace NTF_2026_

int TdmGERA2026::GeraAM_NTF_CodigoUF(const QString& uf) { return EscritorNTF::CodigoUF(uf); }

void TdmGERA2026::GeraAM_NTF()
{
    EscritorNTF::Gerar(*this, NTF_2026_::tabelas());
}
