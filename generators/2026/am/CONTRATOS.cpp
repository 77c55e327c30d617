// 5.09 CONTRATOS: the contracts of the entity signed, sent or rectified in
// the month (10) with their items (11), budget allocations (12) and the
// contractor's signatories (13), then the terms that follow them (20 to 40)
// and the contracts' inspectors (50, CONTRATOS_Termos.cpp). Records 10, 11
// 12 and 20 to 40 are written as every year writes them (Contratos.h).
// Records: registro13 (a signatory of the contractor).
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/CONTRATOS/Contratos.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"


namespace CONTRATOS_ {

using CamposCds::campo;

// This year's reading of the records it shares with the other years.
const Contratos::TRegras kRegras{.origensSemProcesso = {QStringLiteral("1"), QStringLiteral("99")}};

// A signatory of the supplier: CdsAux3's current row.
void registro13(TdmGERA2026& dm, const Contratos::TContrato& c)
{
    const QString cpf = Contratos::Documento_Representante(dm, c, kRegras);
    const QString codtipRep = campo(dm.CdsAux3, "CODTIPREPRESENTANTE");
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("13"))
                        + Formata_Campo(QStringLiteral("ST"), 15, c.chave)
                        + Formata_Campo(QStringLiteral("ST"), 1, Contratos::Tipo_Documento(campo(dm.CdsAux3, "CODTIP")))
                        + Formata_Campo(QStringLiteral("ST"), 14, Contratos::Documento_Contratado(dm))
                        + Formata_Campo(QStringLiteral("ST"), 120, campo(dm.CdsAux3, "NOMECREDORESTRANGEIRO"))
                        + Formata_Campo(QStringLiteral("ST"), 1,
                                        dm.CdsAux3.FieldByName(QStringLiteral("CODTIPREPRESENTANTE")).IsNull()
                                            ? QString()
                                            : Contratos::Tipo_Documento(codtipRep))
                        + Formata_Campo(QStringLiteral("ST"), 14, cpf)
                        + Formata_Campo(QStringLiteral("ST"), 120, QString()),
                    true);
}

} // namespace CONTRATOS_

void TdmGERA2026::GeraAM_CONTRATOS()
{
    if (!Abrir_Arquivo(QStringLiteral("5.09 CONTRATOS - Contratos")))
        return;
    Contratos::Garantir_Unidade_Anterior(*this);
    Verificar_Codigo_Contrato();
    // The responsible unit of a process homologated in an earlier year is
    // the one EMP names: the entity's in that year's database.
    const TBasesAnteriores basesAnteriores(*this);
    Contador = 0;
    const Contratos::TFontes fontes = Contratos::Abrir_Fontes(*this, true);
    while (!CdsAux.Eof()) {
        const Contratos::TContrato contrato
            = Contratos::Gravar_Contrato(*this, fontes.pequenaCompra, CONTRATOS_::kRegras);
        ++Contador;
        if (!contrato.semItens) {
            Contratos::Gravar_Itens(*this, contrato, fontes.itens);
            for (const int linha : fontes.dotacoes->linhas(Contratos::Chave_Linhas(contrato.codigo, contrato.db))) {
                CdsAux2.setRecNo(linha);
                Contratos::Gravar_Dotacao(*this, contrato);
            }
        }
        Contratos::Gravar_Representantes(*this, contrato, fontes.signatarios,
                                         [&] { CONTRATOS_::registro13(*this, contrato); });
        Proximo_Registro();
    }
    Contratos::Gravar_Termos(*this, CONTRATOS_::kRegras);
    Gravar_Fiscais_Contratos();
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
