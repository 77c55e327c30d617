-- Demo: the health agreement's year and name, and the budget forecast of the
-- equipment procurement on the line that pays for it.
UPDATE CADCONV SET ANO = 2026, NOME = 'EQUIPAMENTOS UBS CENTRO' WHERE PK_CADCONV = 1310;
INSERT INTO CADPRO_FICHA_PREVISTA (FICHA, ELEMENTO, DESDOBRO, VALOR, NUMLIC, CODIGO)
VALUES (1301, '39', '00', 180000, 1301, -1);
