// 5.02 FUNDOS: the municipal funds. The suite keeps no register of them, so
// every record runs a selection that finds only an entity of code 0 and
// takes no value from it: normally the file is "99;" alone.
// Records: registro10 (the fund), registro11 (its budget unit), registro20
// (its extinction), registro30 (its unit or sub-unit).
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"

namespace FUNDOS_2026_ {

const QString kSelecao = QStringLiteral("select empresa from tabempresa where empresa = '0' ");

// The error of a field left empty.
void Exigir(TdmGERA2026& dm, const QString& valor, const QString& rotulo)
{
    if (valor.trimmed().isEmpty())
        dm.Gravar_Log({rotulo, QStringLiteral("NÃO INFORMADO."), QString(), false});
}

// No column holds the funds' data: every field is written empty.
struct Escritor {
    TdmGERA2026& dm;
    const QString codigo{}, cnpj{}, descricao{}, descentralizada{}, outro{}, unidade{}, extincao{}, subunidade{};

    void registro10();
    void registro11();
    void registro20();
    void registro30();
};

void Escritor::registro10()
{
    Exigir(dm, codigo, QStringLiteral("(10) CÓDIGO DO FUNDO"));
    Exigir(dm, cnpj, QStringLiteral("(10) CNPJ DO FUNDO"));
    Exigir(dm, descricao, QStringLiteral("(10) DESCRIÇÃO DO FUNDO"));
    Exigir(dm, descentralizada, QStringLiteral("(10) O FUNDO MUNICIPAL POSSUI CONTABILIDADE DESCENTRALIZADA?"));
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 8, codigo)
                        + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(cnpj))
                        + Formata_Campo(QStringLiteral("ST"), 120, descricao)
                        + Formata_Campo(QStringLiteral("ST"), 1, descentralizada)
                        + Formata_Campo(QStringLiteral("ST"), 1, outro),
                    true);
}

void Escritor::registro11()
{
    Exigir(dm, unidade, QStringLiteral("(11) UNIDADE ORÇAMENTÁRIA"));
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 8, codigo)
                        + Formata_Campo(QStringLiteral("ST"), 8, unidade),
                    true);
}

void Escritor::registro20()
{
    Exigir(dm, codigo, QStringLiteral("(20) CÓDIGO DO FUNDO"));
    Exigir(dm, extincao, QStringLiteral("(20) DATA DA EXTINÇÃO DO FUNDO"));
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                        + Formata_Campo(QStringLiteral("ST"), 8, codigo)
                        + Formata_Campo(QStringLiteral("DS"), 8, extincao),
                    true);
}

void Escritor::registro30()
{
    Exigir(dm, codigo, QStringLiteral("(30) CÓDIGO DO FUNDO"));
    Exigir(dm, subunidade, QStringLiteral("(30) CÓDIGO DA UNIDADE/SUBUNIDADE DO FUNDO"));
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("30"))
                        + Formata_Campo(QStringLiteral("ST"), 8, codigo)
                        + Formata_Campo(QStringLiteral("ST"), 8, subunidade),
                    true);
}

} // namespace FUNDOS_2026_

void TdmGERA2026::GeraBALANCETE_FUNDOS()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    Abrir_Consulta(FUNDOS_2026_::kSelecao, CdsAux);
    Abrir_Consulta(FUNDOS_2026_::kSelecao, CdsAux1);
    Abrir_Consulta(FUNDOS_2026_::kSelecao, CdsAux2);
    Abrir_Consulta(FUNDOS_2026_::kSelecao, CdsAux3);
    FUNDOS_2026_::Escritor escritor{*this};

    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    for (CdsAux.First(); !CdsAux.Eof(); CdsAux.Next()) {
        escritor.registro10();
        for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
            escritor.registro11();
            ++Contador;
        }
        Atualizar_Progresso(tela.progParcial, -99, -99, true);
        ++Contador;
    }

    Atualizar_Progresso(tela.progParcial, -99, CdsAux2.RecordCount(), false);
    for (CdsAux2.First(); !CdsAux2.Eof(); CdsAux2.Next()) {
        escritor.registro20();
        Atualizar_Progresso(tela.progParcial, -99, -99, true);
        ++Contador;
    }

    Atualizar_Progresso(tela.progParcial, -99, CdsAux3.RecordCount(), false);
    for (CdsAux3.First(); !CdsAux3.Eof(); CdsAux3.Next()) {
        escritor.registro30();
        Atualizar_Progresso(tela.progParcial, -99, -99, true);
        ++Contador;
    }

    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
