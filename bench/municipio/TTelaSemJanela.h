/*
 * Gives code written against the control interfaces of TTela plain values in memory to work on, so
 * it can run without widgets. The setters store what they are given, and the public fields let a
 * caller prepare a run and look at its outcome. tela() fills a TTela with the addresses of this
 * object's own members. The object must therefore stay in place and outlive each TTela taken from
 * it, and several of them share one state.
 */
#pragma once
// The generator window without a window, for the benchmarks: each control
// keeps what its widget would show, every file of the list ticked, no box
// ticked.
#include "generators/common/motor/TTela.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

struct TTelaSemJanela {
    struct Rotulo : IRotuloTela {
        QString texto;
        bool visivel = true;
        void definirTexto(const QString& t) override { texto = t; }
        void definirVisivel(bool v) override { visivel = v; }
    };
    struct Combo : IComboTela {
        QStringList itens;
        int selecionado = -1;
        void inserirItem(const QString& t) override { itens << t; }
        void limparItens() override
        {
            itens.clear();
            selecionado = -1;
        }
        // An index outside the list clears the selection: with three items, selecionar(3) stores
        // -1 and texto() then gives a null string.
        void selecionar(int i) override { selecionado = (i >= 0 && i < itens.size()) ? i : -1; }
        QString texto() const override { return selecionado >= 0 ? itens[selecionado] : QString(); }
        int indice() const override { return selecionado; }
    };
    struct Botao : IBotaoTela {
        QString texto;
        bool ativo = true;
        void definirTexto(const QString& t) override { texto = t; }
        void definirAtivo(bool a) override { ativo = a; }
    };
    struct CheckList : ICheckListTela {
        QStringList itens;
        int contagem() const override { return int(itens.size()); }
        // The index must lie between 0 and contagem() - 1; nothing here checks it.
        QString textoItem(int i) const override { return itens[i]; }
        bool itemMarcado(int) const override { return true; }
    };
    struct CheckBox : ICheckBoxTela {
        bool marcado() const override { return false; }
    };
    struct Edit : IEditTela {
        QString valor;
        QString texto() const override { return valor; }
    };
    struct Memo : IMemoTela {
        QStringList linhas;
        void inserirLinha(const QString& l) override { linhas << l; }
        void limpar() override { linhas.clear(); }
    };
    // The bar as QProgressBar keeps it: the value stays within the range.
    struct Barra : IBarraProgressoTela {
        int f = 0, t = 0;
        int feitas() const override { return f; }
        int total() const override { return t; }
        // The total has to be set first, because with t at 0 every value is cut to 0. With a total
        // of 10, 15 is stored as 10 and -3 as 0.
        void definirFeitas(int v) override { f = std::min(std::max(v, 0), std::max(t, 0)); }
        void definirTotal(int v) override
        {
            t = v;
            // Lowering the total pulls the done count down with it: 7 of 10 becomes 4 of 4 when
            // the total drops to 4. Raising it leaves the count alone.
            f = std::min(f, t);
        }
    };
    struct Lista : IListaArquivosTela {
        std::vector<QStringList> linhas;
        int adicionarLinha(const QString& l) override
        {
            // The new row starts with l as its first column. Its returned index is what
            // adicionarSubItem() expects, and limpar() ends the validity of the indices handed out
            // before.
            linhas.push_back({l});
            return int(linhas.size()) - 1;
        }
        void adicionarSubItem(int i, const QString& t) override { linhas[size_t(i)] << t; }
        void definirImagem(int, int) override {}
        void mostrarUltima() override {}
        void limpar() override { linhas.clear(); }
    };

    Rotulo lblErros, lblAmbTeste, lblArqAtual, lblRegAtual;
    Combo comboXML, comboTIPO, comboMUN, comboLRF, comboMES;
    Barra progTotal, progParcial;
    Lista LstArqs;
    CheckList checkTXT;
    CheckBox chkRemoverArq, chLicitacao;
    Edit edPasta;
    Botao btnConfirma, btnFechar;
    Memo Memo1;

    TTela tela()
    {
        TTela t;
        t.lblErros = &lblErros;
        t.lblAmbTeste = &lblAmbTeste;
        t.comboXML = &comboXML;
        t.progTotal = &progTotal;
        t.progParcial = &progParcial;
        t.LstArqs = &LstArqs;
        t.lblArqAtual = &lblArqAtual;
        t.lblRegAtual = &lblRegAtual;
        t.checkTXT = &checkTXT;
        t.chkRemoverArq = &chkRemoverArq;
        t.comboTIPO = &comboTIPO;
        t.comboMUN = &comboMUN;
        t.edPasta = &edPasta;
        t.comboLRF = &comboLRF;
        t.comboMES = &comboMES;
        t.btnConfirma = &btnConfirma;
        t.btnFechar = &btnFechar;
        t.Memo1 = &Memo1;
        t.chLicitacao = &chLicitacao;
        return t;
    }
};
