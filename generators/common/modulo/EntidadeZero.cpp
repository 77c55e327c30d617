/*
 * Writes a whole file of placeholder records. Gravar opens one selection for the main record and
 * one for each child, calls the given functions row by row and closes everything; those functions
 * are expected to write through Registro, which keeps Contador.
 */
#include "generators/common/modulo/EntidadeZero.h"

void EntidadeZero::Abrir(TModuloGerador& dm, TClientDataSet& cds)
{
    dm.Abrir_Consulta(QStringLiteral("SELECT T.EMPRESA FROM TABEMPRESA T WHERE T.EMPRESA = :EMPRESA"), cds,
                      {{QStringLiteral("EMPRESA"), Variant(QStringLiteral("0"))}});
}

void EntidadeZero::Registro(TModuloGerador& dm, const QString& linha, std::initializer_list<const char*> legendas)
{
    ++dm.Contador;
    for (const char* legenda : legendas)
        dm.Gravar_Log({QString::fromUtf8(legenda), QStringLiteral("NÃO INFORMADO."), QString(), false});
    dm.Gravar_Linha(linha, true);
}

void EntidadeZero::Gravar(TModuloGerador& dm, const std::function<void(TModuloGerador&)>& principal,
                          const std::vector<std::function<void(TModuloGerador&)>>& filhos)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    TClientDataSet* const conjuntos[] = {&dm.CdsAux1, &dm.CdsAux2};
    // There are two datasets for children, so `filhos` may hold two functions at most.
    Q_ASSERT(filhos.size() <= std::size(conjuntos));
    Abrir(dm, dm.CdsAux);
    for (size_t i = 0; i < filhos.size(); ++i)
        Abrir(dm, *conjuntos[i]);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        principal(dm);
        // Each child selection starts over for every main row: two entities and one child function
        // give two main calls and four child calls.
        for (size_t i = 0; i < filhos.size(); ++i)
            for (conjuntos[i]->First(); !conjuntos[i]->Eof(); conjuntos[i]->Next())
                filhos[i](dm);
        dm.Proximo_Registro();
    }
    dm.CdsAux.Close();
    for (size_t i = 0; i < filhos.size(); ++i)
        conjuntos[i]->Close();
    // A function that writes without raising Contador would get the empty-file mark after its
    // lines.
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
