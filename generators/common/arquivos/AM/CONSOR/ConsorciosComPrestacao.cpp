#include "generators/common/arquivos/AM/CONSOR/ConsorciosComPrestacao.h"

#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"
#include "generators/common/modulo/TModuloGerador.h"

void Escritores::GeraAM_CONSOR_Com_Prestacao(TModuloGerador& dm) { Gravar_CONSOR_Com_Prestacao(dm, {}); }

void Escritores::Gravar_CONSOR_Com_Prestacao(TModuloGerador& dm, TConsultasConsor consultas)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    // Only the city hall has consortia to send.
    if (!dm.FazPrefeitura) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    // Record 10: a consortium registered in the month with an
    // accountability; one registered without its contract yet is sent all
    // the same, without CNPJ.
    consultas.registro10 = QStringLiteral("SELECT DISTINCT f.insmf, a.atuacao, a.desc_atuacao FROM consorcio a "
                           "LEFT JOIN contratos c ON c.pk_contratos = a.fk_contratos "
                           "LEFT JOIN desfor f ON f.codif = c.fk_codif AND f.db = c.db "
                           "WHERE a.empresa = :EMPRESA "
                           "AND EXTRACT(MONTH FROM a.dt_cadastro) = :MES "
                           "AND EXTRACT(YEAR FROM a.dt_cadastro) = :ANO "
                           "AND EXISTS (SELECT 1 FROM consorcio_prest p WHERE p.fk_consorcio = a.pk_consorcio) "
                           "ORDER BY 1, 2, 3");
    Gravar_Consorcios_Tres_Digitos(dm, consultas);
    dm.Fechar_Arquivo();
}
