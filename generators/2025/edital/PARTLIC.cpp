// 5.05 PARTLIC: the suppliers that took part in the sessions of each process
// the submission carries in its judgement package (10), one record per
// distinct participant.
// Unlike 2026: record 10 has no foreign name.
#include "generators/2025/TdmGERA2025.h"

#include "generators/2025/Registros2025.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/PARTLIC/ParticipantesLicitacao.h"

namespace PARTLIC_2025_ {

namespace P = ParticipantesLicitacao;

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for both the table description and the writing loop.
const TTabelaCampos<P::TValores>& k10()
{
    static const TTabelaCampos<P::TValores> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&P::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&P::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&P::TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&P::TValores::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&P::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&P::TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&P::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&P::TValores::documento>},
    };
    return t;
}

// Describes the same k10() that formats the written lines, so a field changed there changes in
// both places.
std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("PARTLIC"), QStringLiteral("10"), k10())};
}

// The condition passed in ends in AND and is completed by SQL_Regra_Carona(), so that rule must
// never come back empty. NUMLIC is added because the loop looks up the control by it.
QString Sql()
{
    return ParticipantesLicitacao::SQL(QStringLiteral(" CL.DATAE IS NOT NULL AND") + TdmGERA2025::SQL_Regra_Carona(),
                                       {{QStringLiteral("CL.NUMLIC"), QStringLiteral("NUMLIC")}});
}

} // namespace PARTLIC_2025_

void TdmGERA2025::GeraEDITAL_PARTLIC()
{
    using CamposCds::campo;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    // The 2 here, in Localizar_Controle and in the final check is the same package and must change
    // together. Without rows for it the file is written empty and neither the query nor the final
    // check runs.
    if (!Controle_Tem_Registros_Pacote(Numero_Remessa(), CodEntidade, 2, FAmbienteEdital)) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }

    {
        // Lives until the end of this block, so it spans the query and the whole loop and is gone
        // before the file is closed.
        const TBasesAnteriores bases(*this);
        Abrir_Consulta(PARTLIC_2025_::Sql(), CdsAux, {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}});
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        Abrir_Controle_Edital();
        while (!CdsAux.Eof()) {
            // A participant whose process is not in the package is passed over, yet
            // Proximo_Registro() still runs for it; otherwise the loop would never end. With 5
            // rows and 2 found, Contador ends at 2; with none found it stays 0 and the empty file
            // is written.
            if (Localizar_Controle(campo(CdsAux, "NUMLIC"), 2)) {
                ++Contador;
                const TResponsavelEdital r = Responsavel_Edital(
                    campo(CdsAux, "CODORGAO"), campo(CdsAux, "CODUNIDADESUB"), campo(CdsAux, "EXERCICIOLICITACAO"));
                Gravar_Linha(Formata_Registro(PARTLIC_2025_::k10(), ParticipantesLicitacao::Valores(CdsAux, r)), true);
                Marcar_Controle();
            }
            Proximo_Registro();
        }
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
    }
    Fechar_Arquivo();
    // Runs before QControleEdital is closed, after the loop has marked the processes it wrote.
    Verificar_Processos_Nao_Gerados(2);
    QControleEdital.Close();
}
