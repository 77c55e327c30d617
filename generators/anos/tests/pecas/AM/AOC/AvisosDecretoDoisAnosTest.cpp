// The decrees' advisories on 2022's months, through 2022's path (the walk of
// the three-character sources) and 2023's (the walk of the alterations by
// the year's tables): each decree's PDF asked alike, the place of a
// decree's justification by its kind, and the contract of a credit
// operation. 2022 checks a blank justification ("NÃO INFORMADO."), 2023 one
// shorter than 100 characters; 2023 reads record 14's budget lines from
// its own tables, which 2022's months do not fill, so it reaches no
// contract of theirs and its records from 12 on are its own: the case
// compares its records 10 and 11, whose fields the two years' tables take
// alike. The log rows compared are the advisories', without their line.
#include "generators/common/arquivos/AM/AOC/AvisosDecreto.h"

#include "generators/anos/tests/pecas/DoisAnos.h"

namespace AvisosDecretoDoisAnosTest_ {

const TCasoMes kDecretos{.pacote = "AM", .arquivo = "AOC", .caso = "decretos_do_mes", .mes = "05"};
const TCasoMes kSemJustificativa{.pacote = "AM", .arquivo = "AOC", .caso = "justificativa_em_branco", .mes = "05"};

// The advisories' rows of a log, each without its line number.
QByteArrayList Avisos(QByteArrayList log)
{
    QByteArrayList avisos;
    for (const QByteArray& l : log) {
        if (!l.contains("| AVISO - MÓDULO LEGISLAÇÃO DE CARÁTER FINANCEIRO |")
            && !l.contains("| (11) JUSTIFICATIVA DO DECRETO E ATO ADMINISTRATIVO |")
            && !l.contains("CONTRATO DA OPERAÇÃO DE CRÉDITO |"))
            continue;
        QByteArrayList campos = l.split('|');
        if (campos.size() > 2)
            campos.removeAt(2);
        avisos << campos.join('|');
    }
    return avisos;
}

QByteArray Pdf(const char* decreto)
{
    return QByteArray("ADVERTENCIA | AOC | AVISO - MÓDULO LEGISLAÇÃO DE CARÁTER FINANCEIRO | DECRETO ") + decreto
           + " | ATENÇÃO - DEVE SER ENCAMINHADO UM PDF IDENTIFICANDO O DECRETO ATRAVÉS DO MÓDULO \"LEGISLAÇÃO DE "
             "CARÁTER FINANCEIRO\" COM O PADRÃO DE NOME SOLICITADO PELO SICOM-MG: DEC_"
           + decreto + "_2022.pdf";
}

QByteArray Justificativa(const QByteArray& descricao, const char* lugar)
{
    return "ERRO | AOC | (11) JUSTIFICATIVA DO DECRETO E ATO ADMINISTRATIVO | " + descricao
           + " | INFORMAR EM CONTAS > DESPESA > MANUTENÇÃO DE DOTAÇÃO > " + lugar;
}

const char* const kCreditos = "CRÉDITOS ADICIONAIS (SUPLEMENTAR/ESPECIAL/EXTRAORDINÁRIO COM ORIGEM DE RECURSO) > "
                              "ABA \"OBSERVAÇÃO\"";
const char* const kTransposicao = "REALOCAÇÃO DE RECURSOS > TRANSPOSIÇÃO > CAMPO \"OBS\"";

QByteArray Curta(const char* decreto, const char* lugar)
{
    return Justificativa(QByteArray("Deve conter  no mínimo 100 caracteres. DECRETO NRO. ") + decreto, lugar);
}

QByteArray Contrato(const char* campo)
{
    return QByteArray("ERRO | AOC | (14) ") + campo
           + " | NÃO INFORMADO. DECRETO NRO. 0027 | INFORMAR EM CONTAS > DESPESA > MANUTENÇÃO DE DOTAÇÃO > CRÉDITOS "
             "ADICIONAIS (SUPLEMENTAR/ESPECIAL/EXTRAORDINÁRIO COM ORIGEM DE RECURSO). \rOBRIGATÓRIO PARA ALTERAÇÕES "
             "COM ORIGEM DE OPERAÇÃO DE CRÉDITO.";
}

QStringList Registros_10_e_11(QStringList linhas)
{
    linhas.removeIf([](const QString& l) { return !l.startsWith(QLatin1String("10;")) && !l.startsWith(QLatin1String("11;")); });
    return linhas;
}

DoisAnos::Caso De2022(const TCasoMes& mes, const char* nome, const QByteArrayList& avisos)
{
    return {.nome = nome, .ano = "2022", .fixtura = "2022", .mes = mes, .linhas = DoisAnos::Golden("2022", mes),
            .log = avisos, .comparaLog = &Avisos};
}

DoisAnos::Caso De2023(const TCasoMes& mes, const char* nome, const QByteArrayList& avisos)
{
    return {.nome = nome, .ano = "2023", .fixtura = "2022", .mes = mes,
            .linhas = Registros_10_e_11(DoisAnos::Golden("2022", mes)), .log = avisos,
            .compara = &Registros_10_e_11, .comparaLog = &Avisos};
}

TEST(AvisosDecretoDoisAnos, CadaAnoNosMesesDe2022)
{
    // May's three decrees of kind 01, 0027 a credit operation without its
    // contract.
    const QByteArrayList pdfs = {Pdf("0025"), Pdf("0026"), Pdf("0027")};
    DoisAnos::Confere({
        De2022(kDecretos, "2022, decretos do mes",
               {Pdf("0025"), Pdf("0026"), Pdf("0027"), Contrato("NÚMERO DO CONTRATO DA OPERAÇÃO DE CRÉDITO"),
                Contrato("DATA DA ASSINATURA CONTRATO DA OPERAÇÃO DE CRÉDITO")}),
        De2023(kDecretos, "2023, decretos do mes",
               {Pdf("0025"), Curta("0025", kCreditos), Pdf("0026"), Curta("0026", kCreditos), Pdf("0027"),
                Curta("0027", kCreditos)}),
        // A transposition (08) without justification.
        De2022(kSemJustificativa, "2022, sem justificativa",
               {Pdf("0030"), Justificativa("NÃO INFORMADO.DECRETO NRO. 0030", kTransposicao)}),
        De2023(kSemJustificativa, "2023, sem justificativa", {Pdf("0030"), Curta("0030", kTransposicao)}),
    });
}

} // namespace AvisosDecretoDoisAnosTest_
