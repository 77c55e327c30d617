// 5.09 CONTRATOS, after the terms every year writes alike (Contratos.h):
// the contracts' inspectors (50).
// Records: registro50 (an inspector).
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/CONTRATOS/Contratos.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace CONTRATOS_Termos_2026_ {

using CamposCds::campo;

const char* const kNaoInformado = "NÃO INFORMADO.";

void erro(TdmGERA2026& dm, const QString& campo, const QString& descricao, const QString& resolver)
{
    dm.Gravar_Log({campo, descricao, resolver, false});
}

// An inspector of the contract: cdsAux7's current row.
void registro50(TdmGERA2026& dm)
{
    const QString naoInformado = QString::fromUtf8(kNaoInformado);
    const QString codigo = campo(dm.cdsAux7, "CODIGO");
    const QString unidade = campo(dm.cdsAux7, "CODUNIDADE");
    const QString numeroContrato = Contratos::Numero_Do_Contrato(dm, dm.cdsAux7, "(50)", codigo);
    const QString responsaveis = QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES - CONTRATOS - "
                                                "RESPONSÁVEIS (CAD.FORN. VINCULADO AO RESP.)");
    if (unidade.isEmpty())
        Contratos::Sem_Unidade(dm, numeroContrato);
    const QString cpf = Somente_Numeros(campo(dm.cdsAux7, "NUMEROCPF"));
    if (cpf.isEmpty())
        erro(dm, QStringLiteral("CPF FISCAL DO RESP. CONTRATO: ") + codigo, naoInformado, responsaveis);
    if (campo(dm.cdsAux7, "EMAIL").isEmpty())
        erro(dm, QStringLiteral("EMAIL FISCAL DO RESP. CONTRATO: ") + codigo, naoInformado, responsaveis);
    dm.Gravar_Linha(
        Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("50"))
            + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
            + Formata_Campo(QStringLiteral("ST"), 8, Contratos::Unidade_Anterior(dm.cdsAux7, unidade))
            + Formata_Campo(QStringLiteral("ST"), 8, unidade) + Formata_Campo(QStringLiteral("ST"), 14, numeroContrato)
            + Formata_Campo(QStringLiteral("ST"), 4, Somente_Numeros(campo(dm.cdsAux7, "EXERCICIOCONTRATO")))
            + Formata_Campo(QStringLiteral("ST"), 11, cpf)
            + Formata_Campo(QStringLiteral("ST"), 50, campo(dm.cdsAux7, "EMAIL")),
        true);
}

} // namespace CONTRATOS_Termos_2026_

void TdmGERA2026::Gravar_Fiscais_Contratos()
{
    const TValores valores = Contratos::Valores_Contratos(*this);
    // Records 50, on the contracts of the month.
    Abrir_Consulta(QStringLiteral("SELECT DISTINCT ") + Contratos::SQL_Unidade("codunidade")
                       + Contratos::SQL_Colunas_Contrato()
                       + QStringLiteral(", f.insmf AS numerocpf, f.email "
                                        "FROM contratos con "
                                        "JOIN contratos_responsavel r ON r.numero = con.codigo AND r.db = con.db "
                                        "JOIN desfor f ON f.codif = r.codif AND f.db = r.db")
                       + Contratos::SQL_Junta_Unidade() + QStringLiteral(" WHERE ")
                       + Contratos::SQL_Contratos_Do_Periodo(QStringLiteral("con"))
                       + QStringLiteral(" ORDER BY 2, 8"),
                   cdsAux7, valores);
    Atualizar_Progresso(tela.progParcial, -99, cdsAux7.RecordCount(), false);
    for (; !cdsAux7.Eof(); cdsAux7.Next()) {
        CONTRATOS_Termos_2026_::registro50(*this);
        ++Contador;
    }
    cdsAux7.Close();
}
