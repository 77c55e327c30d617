#pragma once
// The preparation steps of the database, run before every run in one
// TPreparacaoInteira: the certificate kinds, then the repairs.
#include "generators/common/modulo/TModuloDocumentos.h"

class TFDConnection;

class TModuloPreparacao : public TModuloDocumentos {
public:
    explicit TModuloPreparacao(const TPerfilAno& perfil) : TModuloDocumentos(perfil) {}

    // The steps below in one TPreparacaoInteira: the certificate kinds, the
    // repairs, then the items' descriptions where the profile asks for them.
    void Preparar_Base();
    // The four kinds of supplier certificate in DesForCrc_Padrao.
    void Preparar_Base_Certidoes();
    // The repairs of one client base's data, keyed on the tax number in
    // GAVRO.INI [GERADOR] CNPJ_Reparos (none without it).
    void Preparar_Base_Entidade();
    // Items of one unit whose descriptions agree in their first 250
    // characters each get their own: those characters, " - " and the code;
    // items without a unit too where the profile says so.
    void Preparar_Base_Descricoes_Itens();
    // The preparation's statements share one transaction, committed by
    // Gravar once they have all run, so a run stopped midway leaves none of
    // them half done. A statement that fails is undone by itself and the
    // others go on.
    class TPreparacaoInteira {
    public:
        TPreparacaoInteira();
        ~TPreparacaoInteira();
        TPreparacaoInteira(const TPreparacaoInteira&) = delete;
        TPreparacaoInteira& operator=(const TPreparacaoInteira&) = delete;
        // A preparation that cannot be committed leaves the data as it was.
        void Gravar();

    private:
        TFDConnection* m_conexao = nullptr;
    };
};
