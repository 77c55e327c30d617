#pragma once
// Makes the main data module build the registration rule checks on first
// use, and the code-table picker mark funding-source codes through them.
void Instala_Verificacoes_Cadastro();
