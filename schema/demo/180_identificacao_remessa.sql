-- Demo: the city hall's single treasury account and the law that instituted it.
UPDATE TABEMPRESA SET CONTA_UNICA = 'S', LEI_CONTA_UNICA = '1.845', DTLEI_CONTA_UNICA = '2021-04-15' WHERE EMPRESA = 1;
