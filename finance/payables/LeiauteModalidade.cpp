#include "finance/payables/LeiauteModalidade.h"

#include <vector>

namespace modalidade_pagar {

namespace {

constexpr TAbaBanco kAbas[] = {
    {1, lqQualquer, "TabBrasil", "Banco do Brasil"},
    {33, lqQualquer, "TabSantander", "Santander"},
    {41, lqQualquer, "tabBanrisul", "Banrisul"},
    {237, lqPagfor, "TabBradesco", "Bradesco"},
    {237, lqCnab240, "TabBradescoCNAB240", "Bradesco"},
    {341, lqQualquer, "TabItau", "Itaú"},
    {356, lqQualquer, "TabReal", "Banco Real"},
    {399, lqQualquer, "TabHSBC", "HSBC"},
    {409, lqQualquer, "TabUnibanco", "Unibanco"},
    {422, lqQualquer, "tabSafra", "Safra"},
    {637, lqQualquer, "tabSofisa", "Sofisa"},
    {745, lqQualquer, "TabCitibank", "CitiBank"},
    {756, lqQualquer, "TbSSicoob", "SICOOB"},
};

constexpr TFormaLancamento kFormas[] = {
    // Bradesco, Pagfor layout.
    {237, lqPagfor, 0, "Crédito Conta Corrente", "01"},
    {237, lqPagfor, 1, "Cheque OP - Ordem Pagamento", "02"},
    {237, lqPagfor, 2, "DOC - Documento Ordem de Crédito", "03"},
    {237, lqPagfor, 3, "Crédito Conta Corrente Real Time", "05"},
    {237, lqPagfor, 4, "TED CIP", "07"},
    {237, lqPagfor, 5, "TED STR", "08"},
    {237, lqPagfor, 6, "Título de Terceiro (Boleto Bancário)", "31"},
    {237, lqPagfor, 7, "Rastreamento de Titulo (DDA)", "30"},
    // HSBC.
    {399, lqQualquer, 0, "Crédito Conta Corrente", "01"},
    {399, lqQualquer, 1, "Crédito Administrativo", "02"},
    {399, lqQualquer, 2, "DOC - Documento de Crédito", "03"},
    {399, lqQualquer, 3, "Crédito em Conta Poupança", "05"},
    {399, lqQualquer, 4, "Emissão de Cheque Salário", "07"},
    {399, lqQualquer, 5, "Arrecadação de Tributos Federais", "34"},
    {399, lqQualquer, 6, "Liquidação de Títulos em Carteira de Cobrança no HSBC", "30"},
    {399, lqQualquer, 7, "Liquidação de Títulos em Carteira em outros Bancos", "31"},
    // Banco do Brasil.
    {1, lqQualquer, 0, "Crédito em Conta Corrente", "01"},
    {1, lqQualquer, 1, "Crédito Administrativo", "02"},
    {1, lqQualquer, 2, "DOC/TED - Documento de Crédito", "03"},
    {1, lqQualquer, 3, "Cartão Salário", "04"},
    {1, lqQualquer, 4, "Crédito em Conta Poupança", "05"},
    {1, lqQualquer, 5, "OP à disposição", "10"},
    {1, lqQualquer, 6, "Liquidação de Títulos do próprio Banco", "30"},
    {1, lqQualquer, 7, "Pagamento de Títulos de outros Bancos", "31"},
    {1, lqQualquer, 8, "Pagamento de Contas e Tributos com Código de Barras", "11"},
    {1, lqQualquer, 9, "Tributo - DARF Normal", "16"},
    {1, lqQualquer, 10, "Tributo - GPS (Guia da Previdência Social)", "17"},
    {1, lqQualquer, 11, "Tributo - DARF Simples", "18"},
    {1, lqQualquer, 12, "Tributo - DARJ", "21"},
    {1, lqQualquer, 13, "Tributo - GARE-SP ICMS", "22"},
    {1, lqQualquer, 14, "Tributo - GARE-SP DR", "23"},
    {1, lqQualquer, 15, "Tributo - GARE-SP ITCMD", "24"},
    // Real.
    {356, lqQualquer, 0, "Crédito em Conta Corrente", "01"},
    {356, lqQualquer, 1, "Cheque Pagamento / Administrativo", "02"},
    {356, lqQualquer, 2, "DOC / TED", "03"},
    {356, lqQualquer, 3, "Recibo (OP à Disposição)", "10"},
    {356, lqQualquer, 4, "Pagamento de Contas e Tributos com Código de Barras", "11"},
    {356, lqQualquer, 5, "Tributo - DARF Normal", "16"},
    {356, lqQualquer, 6, "Tributo - GPS (Guia da Previdência Social)", "17"},
    {356, lqQualquer, 7, "Tributo - DARF Simples", "18"},
    {356, lqQualquer, 8, "Pagamento com Autenticação", "20"},
    {356, lqQualquer, 9, "Tributo - GARE SP ICMS", "22"},
    {356, lqQualquer, 10, "Tributo - GARE SP DR", "23"},
    {356, lqQualquer, 11, "Tributo - GARE SP ITCMD", "24"},
    {356, lqQualquer, 12, "Tributo - IPVA SP", "25"},
    {356, lqQualquer, 13, "Tributo - Licenciamento SP", "26"},
    {356, lqQualquer, 14, "Tributo - DPVAT SP", "27"},
    {356, lqQualquer, 15, "Liquidação de Títulos do Próprio Banco", "30"},
    {356, lqQualquer, 16, "Pagamento de Títulos de Outros Bancos", "31"},
    {356, lqQualquer, 17, "TED - Outra Titularidade", "41"},
    {356, lqQualquer, 18, "TED - Mesma Titularidade", "43"},
    // Unibanco: codes of its own.
    {409, lqQualquer, 0, "Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01"},
    {409, lqQualquer, 1, "Crédito em Conta Corrente do Unibanco", "02"},
    {409, lqQualquer, 2, "OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03"},
    {409, lqQualquer, 3, "Ordem Pagamento/Cheque Administrativo", "04"},
    {409, lqQualquer, 4, "Liquidação de Títulos do Próprio Banco", "30"},
    {409, lqQualquer, 5, "Pagamento de Títulos de Outros Bancos", "31"},
    {409, lqQualquer, 6, "Tributo - DARF Simples", "05"},
    {409, lqQualquer, 7, "Tributo - DARF Normal", "06"},
    {409, lqQualquer, 8, "Tributo - GPS (Guia da Previdência Social)", "07"},
    // Citibank: codes of its own.
    {745, lqQualquer, 0, "DOC COMPE", "071"},
    {745, lqQualquer, 1, "Transf. de fundos de uma conta Citibank para outra conta Citibank", "072"},
    {745, lqQualquer, 2, "Cheque administrativo", "073"},
    {745, lqQualquer, 3, "Pagamento de título bancário (Ficha de Compensação)", "081"},
    {745, lqQualquer, 4, "TED (novo)", "083"},
    // Itaú.
    {341, lqQualquer, 0, "CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"},
    {341, lqQualquer, 1, "CHEQUE PAGAMENTO/ADMINISTRATIVO", "02"},
    {341, lqQualquer, 2, "DOC \"C\"", "03"},
    {341, lqQualquer, 3, "CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"},
    {341, lqQualquer, 4, "CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"},
    {341, lqQualquer, 5, "DOC \"D\"", "07"},
    {341, lqQualquer, 6, "ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10"},
    {341, lqQualquer, 7, "PAGAMENTO DE CONCESSIONÁRIAS", "13"},
    {341, lqQualquer, 8, "DARF NORMAL", "16"},
    {341, lqQualquer, 9, "GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"},
    {341, lqQualquer, 10, "DARF SIMPLES", "18"},
    {341, lqQualquer, 11, "IPTU", "19"},
    {341, lqQualquer, 12, "GARE - SP ICMS", "22"},
    {341, lqQualquer, 13, "IPVA", "25"},
    {341, lqQualquer, 14, "DPVAT", "27"},
    {341, lqQualquer, 15, "GR-PR - COM CÓDIGO DE BARRAS", "28"},
    {341, lqQualquer, 16, "PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"},
    {341, lqQualquer, 17, "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"},
    {341, lqQualquer, 18, "TED - OUTRO TITULAR", "41"},
    {341, lqQualquer, 19, "TED - MESMO TITULAR", "43"},
    {341, lqQualquer, 20, "CARTÃO SALÁRIO", "60"},
    {341, lqQualquer, 21, "PIX TRANSFERÊNCIA", "45"},
    {341, lqQualquer, 22, "PIX QR-CODE", "47"},
    // Santander.
    {33, lqQualquer, 0, "Crédito em Conta Corrente", "01"},
    {33, lqQualquer, 1, "Transferências para outros bancos (DOC, TED CIP e TED STR)", "03"},
    {33, lqQualquer, 2, "Crédito em Conta Poupança", "05"},
    {33, lqQualquer, 3, "Ordem de Pagamento/Recibo", "10"},
    {33, lqQualquer, 4, "Pagamento de Contas e Tributos com Código de Barras", "11"},
    {33, lqQualquer, 5, "Tributo - DARF Normal", "16"},
    {33, lqQualquer, 6, "Tributo - GPS (Guia da Previdência Social)", "17"},
    {33, lqQualquer, 7, "Tributo - DARF Simples", "18"},
    {33, lqQualquer, 8, "Caixa \"Autenticação\"", "20"},
    {33, lqQualquer, 9, "Tributo - GARE SP ICMS", "22"},
    {33, lqQualquer, 10, "Tributo - GARE SP DR", "23"},
    {33, lqQualquer, 11, "Tributo - GARE SP ITCMD", "24"},
    {33, lqQualquer, 12, "Tributo - IPVA SP, RS e MG", "25"},
    {33, lqQualquer, 13, "Tributo - LICENCIAMENTO SP, RS e MG", "26"},
    {33, lqQualquer, 14, "Tributo - DPVAT SP, RS e MG", "27"},
    {33, lqQualquer, 15, "Liquidação de Títulos do Próprio Banco", "30"},
    {33, lqQualquer, 16, "Liquidação de Títulos outros Bancos", "31"},
    {33, lqQualquer, 17, "Ordem de Crédito por Teleprocessamento - OCT", "35"},
    // Bradesco, CNAB 240 layout: the captions end with a tab, as stored.
    {237, lqCnab240, 0, "Cadastro de favorecidos \t", "99"},
    {237, lqCnab240, 1, "Cartão Salário\t", "04"},
    {237, lqCnab240, 2, "Cheque Pagamento / Administrativo\t", "02"},
    {237, lqCnab240, 3, "Crédito em Conta Corrente\t", "01"},
    {237, lqCnab240, 4, "Crédito em Conta Poupança\t", "05"},
    {237, lqCnab240, 5, "Débito em Conta Corrente\t", "50"},
    {237, lqCnab240, 6, "Depósito Judicial em Conta Corrente\t", "71"},
    {237, lqCnab240, 7, "Depósito Judicial em Poupança\t", "72"},
    {237, lqCnab240, 8, "DOC/TED\t", "03"},
    {237, lqCnab240, 9, "Extrato de Conta Corrente\t", "40"},
    {237, lqCnab240, 10, "Extrato de Conta Investimento\t", "73"},
    {237, lqCnab240, 11, "Extrato para Gestão de Caixa\t", "70"},
    {237, lqCnab240, 12, "Liquidação de Títulos do Próprio Banco", "30"},
    {237, lqCnab240, 13, "OP à Disposição\t", "10"},
    {237, lqCnab240, 14, "Pagamento com Autenticação\t", "20"},
    {237, lqCnab240, 15, "Pagamento de Contas e Tributos com Código de Barras\t", "11"},
    {237, lqCnab240, 16, "Pagamento de Títulos de Outros Bancos", "31"},
    {237, lqCnab240, 17, "Pix QR-CODE", "47"},
    {237, lqCnab240, 18, "Pix Transferência", "45"},
    {237, lqCnab240, 19, "TED - Mesma Titularidade \t", "43"},
    {237, lqCnab240, 20, "TED - Outra Titularidade \t", "41"},
    {237, lqCnab240, 21, "TED para Transferência de Conta Investimento\t", "44"},
    {237, lqCnab240, 22, "Tributo - DARF Normal\t", "16"},
    {237, lqCnab240, 23, "Tributo - DARF Simples\t", "18"},
    {237, lqCnab240, 24, "Tributo - DARJ\t", "21"},
    {237, lqCnab240, 25, "Tributo - DPVAT\t", "27"},
    {237, lqCnab240, 26, "Tributo - GARE-SP DR\t", "23"},
    {237, lqCnab240, 27, "Tributo - GARE-SP ICMS\t", "22"},
    {237, lqCnab240, 28, "Tributo - GARE-SP ITCMD\t", "24"},
    {237, lqCnab240, 29, "Tributo - GPS (Guia da Previdência Social)\t", "17"},
    {237, lqCnab240, 30, "Tributo - IPTU - Prefeituras\t", "19"},
    {237, lqCnab240, 31, "Tributo - IPVA\t", "25"},
    {237, lqCnab240, 32, "Tributo - Licenciamento\t", "26"},
};

constexpr const char* kDdmm = "Exercício (DDMMAAAA)";
constexpr const char* kMm = "Exercício (MMAAAA)";

constexpr TLeiautePagina kPaginas[] = {
    // Banco do Brasil. A bill paying FGTS also shows the tax page (see ConfiguraTelaModalidade).
    {1, lqQualquer, "01,02,03,04,05,10", pgCredito, true, true, nullptr, false},
    {1, lqQualquer, "30,31", pgLiquidacao, true, true, nullptr, true},
    {1, lqQualquer, "11", pgLiquidacao, true, false, nullptr, true, "fgts"},
    {1, lqQualquer, "16", pgTributo, false, false, nullptr, false, "periodo,outras", kDdmm},
    {1, lqQualquer, "17", pgTributo, false, false, nullptr, false, "periodo,outras", kMm},
    {1, lqQualquer, "18", pgTributo, false, false, nullptr, false, "periodo,receita,outras", kMm},
    {1, lqQualquer, "21", pgTributo, false, false, nullptr, false, "periodo,ie",
     "Exercício (MMAAAA) / N° Parcela"},
    {1, lqQualquer, "22,23,24", pgTributo, false, false, nullptr, false,
     "periodo,parcela,outras,ie,divida", kMm},
    // Santander: captions come from the chosen entry form.
    {33, lqQualquer, "01,03,05,10,20,35", pgCredito, true, true, nullptr, false},
    {33, lqQualquer, "11", pgContas, true, true, nullptr, true},
    {33, lqQualquer, "16", pgTributo, false, false, nullptr, false, "periodo,outras,servico",
     "Exercício (\"DDMMAAAA\")"},
    {33, lqQualquer, "17", pgTributo, false, false, nullptr, false, "periodo,outras,servico",
     "Exercício (\"MMAAAA\")"},
    {33, lqQualquer, "18", pgTributo, false, false, nullptr, false,
     "periodo,receita,outras,servico", "Exercício (\"DDMMAAAA\")"},
    {33, lqQualquer, "22,23,24", pgTributo, false, false, nullptr, false,
     "periodo,parcela,ie,divida,servico", "Exercício (\"MMAAAA\")"},
    {33, lqQualquer, "25,26,27", pgIpva, false, false, nullptr, false},
    {33, lqQualquer, "30,31", pgLiquidacao, true, true, nullptr, true},
    // Itaú.
    {341, lqQualquer, "01,02,03,05,06,07,10,41,43,60", pgCredito, true, true, nullptr, false},
    {341, lqQualquer, "13,19,28,30,31", pgLiquidacao, true, true, nullptr, true},
    {341, lqQualquer, "16", pgTributo, true, false, nullptr, false,
     "periodo,outras,inss,referencia,servico", kDdmm},
    {341, lqQualquer, "17", pgTributo, true, false, nullptr, false, "periodo,outras,servico", kMm},
    {341, lqQualquer, "18", pgTributo, true, false, nullptr, false,
     "periodo,receita,outras,servico", kDdmm},
    {341, lqQualquer, "22", pgTributo, true, false, nullptr, false,
     "periodo,parcela,ie,divida,honorario,servico", kMm},
    {341, lqQualquer, "25,27", pgIpva, true, false, nullptr, false},
    {341, lqQualquer, "45,47", pgPix, true, true, nullptr, false},
    // Real.
    {356, lqQualquer, "01,02,03,10,20,41,43", pgCredito, true, true, nullptr, false},
    {356, lqQualquer, "11", pgLiquidacao, true, false, nullptr, true, "fgts"},
    {356, lqQualquer, "16", pgTributo, false, false, nullptr, false, "periodo,outras,servico",
     "Exercício (\"DDMMAAAA\")"},
    {356, lqQualquer, "17", pgTributo, false, false, nullptr, false, "periodo,outras,servico",
     "Exercício (\"MMAAAA\")"},
    {356, lqQualquer, "18", pgTributo, false, false, nullptr, false,
     "periodo,receita,outras,servico", "Exercício (\"DDMMAAAA\")"},
    {356, lqQualquer, "19", pgTributo, false, false, nullptr, false, "servico"},
    {356, lqQualquer, "22,23,24", pgTributo, false, false, nullptr, false,
     "periodo,parcela,ie,divida,servico", "Exercício (\"MMAAAA\")"},
    {356, lqQualquer, "25,26,27", pgIpva, false, false, nullptr, false},
    {356, lqQualquer, "30,31", pgLiquidacao, true, true, nullptr, true},
    // Unibanco.
    {409, lqQualquer, "01,02,03,04", pgCredito, true, true, nullptr, false},
    {409, lqQualquer, "30,31", pgLiquidacao, true, true, nullptr, true},
    {409, lqQualquer, "05", pgTributo, true, false, nullptr, false,
     "periodo,receita,outras,servico", "Exercício (AAAAMMDD)"},
    {409, lqQualquer, "06", pgTributo, true, false, nullptr, false,
     "periodo,outras,servico,referencia", "Exercício (AAAAMMDD)"},
    {409, lqQualquer, "07", pgTributo, true, false, nullptr, false,
     "periodo,outras,servico,referencia", "Exercício (AAAAMM)"},
    // Bradesco, Pagfor layout: its own pages and captions.
    {237, lqPagfor, "01", pgCredito, true, true, "Crédito em Conta Corrente", false},
    {237, lqPagfor, "02", pgChequeOp, true, true, nullptr, false},
    {237, lqPagfor, "03", pgDoc, true, true, "DOC - Documento de Ordem de Crédito", false},
    {237, lqPagfor, "05", pgCredito, true, true, "Crédito em Conta Corrente Real Time", false},
    {237, lqPagfor, "07", pgDoc, true, true, "TED CIP", false},
    {237, lqPagfor, "08", pgDoc, true, true, "TED STR", false},
    {237, lqPagfor, "31", pgTerceiro, true, true, nullptr, false},
    {237, lqPagfor, "30", pgDda, true, true, "Rastreamento de Titulos (DDA)", false},
    // Bradesco, CNAB 240 layout: the tax rows as Itaú's.
    {237, lqCnab240, "01,02,03,04,05,10,41,43", pgCredito, true, true, nullptr, false},
    {237, lqCnab240, "11", pgContas, true, true, nullptr, false},
    {237, lqCnab240, "19,30,31", pgLiquidacao, true, true, nullptr, true},
    {237, lqCnab240, "16", pgTributo, true, false, nullptr, false,
     "periodo,outras,inss,referencia,servico", kDdmm},
    {237, lqCnab240, "17", pgTributo, true, false, nullptr, false, "periodo,outras,servico", kMm},
    {237, lqCnab240, "18", pgTributo, true, false, nullptr, false,
     "periodo,receita,outras,servico", kDdmm},
    {237, lqCnab240, "22", pgTributo, true, false, nullptr, false,
     "periodo,parcela,ie,divida,honorario,servico", kMm},
    {237, lqCnab240, "25,27", pgIpva, true, false, nullptr, false},
    {237, lqCnab240, "45,47", pgPix, true, true, nullptr, false},
    // Banks whose entry forms the database lists.
    {41, lqQualquer, "01,03,05,10,41,43,45", pgCredito, true, true, nullptr, false},
    {41, lqQualquer, "20,30,31", pgLiquidacao, true, true, nullptr, true},
    {41, lqQualquer, "11", pgContas, true, true, nullptr, false},
    {41, lqQualquer, "16", pgTributo, false, false, nullptr, false, "periodo,outras,referencia",
     "Exercício (DDMMAAAA)", 8},
    {41, lqQualquer, "17", pgTributo, false, false, nullptr, false, "periodo,outras",
     "Exercício (MMAAAA)", 6},
    {41, lqQualquer, "18", pgTributo, false, false, nullptr, false, "periodo,receita,outras",
     "Exercício (DDMMAAAA)", 8},
    {422, lqQualquer, "CC,DOC,TED", pgCredito, true, true, "DOC / TED / Crédito em Conta", false},
    {422, lqQualquer, "CHQ", pgCredito, true, true, "Cheque Administrativo", false},
    {422, lqQualquer, "CAB,COB", pgLiquidacao, true, true, "Liquidação de cobrança", true},
    {637, lqQualquer, "01,03,04,05,41,43,44,50,70", pgCredito, true, true, nullptr, false},
    {637, lqQualquer, "30,31", pgLiquidacao, true, true, nullptr, true},
    {637, lqQualquer, "11", pgContas, true, true, nullptr, false},
    {637, lqQualquer, "16", pgTributo, false, false, nullptr, false, "periodo,outras,referencia",
     "Exercício (DDMMAAAA)", 8},
    {637, lqQualquer, "18", pgTributo, false, false, nullptr, false, "periodo,receita,outras",
     "Exercício (DDMMAAAA)", 8},
    {637, lqQualquer, "17,19,20,21,22,23,24,25,26,27", pgTributo, false, false, nullptr, false,
     "periodo,outras", "Exercício (MMAAAA)", 6},
    {637, lqQualquer, "45,47", pgPix, true, true, nullptr, false},
    {756, lqQualquer, "01,03,05,41,43", pgCredito, true, true, nullptr, false},
    {756, lqQualquer, "30,31", pgLiquidacao, true, true, nullptr, true},
    {756, lqQualquer, "11", pgContas, true, true, nullptr, false},
    {756, lqQualquer, "16", pgTributo, false, false, nullptr, false, "periodo,outras,referencia",
     "Exercício (DDMMAAAA)", 8},
    {756, lqQualquer, "17", pgTributo, false, false, nullptr, false, "periodo,outras",
     "Exercício (MMAAAA)", 6},
    {756, lqQualquer, "18", pgTributo, false, false, nullptr, false, "periodo,receita,outras",
     "Exercício (DDMMAAAA)", 8},
    // Citibank.
    {745, lqQualquer, "071,072,073,083", pgCredito, true, true, nullptr, false},
    {745, lqQualquer, "081", pgLiquidacao, true, true, nullptr, true},
};

constexpr TPainelTributo kPaineis[] = {
    {"periodo", "Exercício", "EXERCICIO"},
    {"parcela", "N° Parcela", "NUMERO_PARCELA_NOTIFICACAO"},
    {"receita", "Receita Bruta Acumulada", "VALOR_RECEITA_BRUTA_ACUMULADA"},
    {"outras", "Valor Outras Entidades", "VALOR_OUTRAS_ENTIDADES"},
    {"ie", "Inscrição Estadual / Cód. Município / N° Declaração", "INSCRICAO_ESTADUAL"},
    {"divida", "Código Dívida Ativa / N° Etiqueta", "CODIGO_DIVIDA_ATIVA"},
    {"honorario", "Valor Honorário", "VALOR_HONORARIO"},
    {"inss", "Código Pagamento INSS", "CODIGO_PARAMETRO_PAG_INSS"},
    {"referencia", "Número Referência", "NUMERO_REFERENCIA_TRIBUTO"},
    {"fgts", "Identificador FGTS", "ID_FGTS"},
    {"servico", "Tipo Serviço", "FINALIDADE_DOC"},
};

// The credit pages' service types. The ninth item follows the rule that stands (the second
// the enabling gave it); the items after it stay enabled.
constexpr TItemServico kServicos[] = {
    {341, "10", "Dividendos", "01,02,03,05,10,41"},
    {341, "15", "Debêntures", "01,02,03,10,41"},
    {341, "20", "Fornecedores", "01,02,03,05,06,07,10,13,30,31,41,43"},
    {341, "22", "Tributos", "16,17,18,19,21,22,25,27,28,29"},
    {341, "30", "Salários", "01,02,03,10,41,60"},
    {341, "40", "Fundos De Investimentos", "01,02,03,05,10,41"},
    {341, "50", "Sinistros De Seguros", "01,02,03,10,41"},
    {341, "60", "Despesas Viajante Em Trânsito", "01,02,03,10,41"},
    {341, "80", "Representantes Autorizados", "01,02,03,05,06,07,10,13,30,31,41,43"},
    {341, "90", "Benefícios", nullptr},
    {341, "98", "Diversos", nullptr},
    {237, "01", "Crédito em Conta", "01,02,03,05,10,41"},
    {237, "02", "Pagamento de Aluguel/Condomínio", "01,02,03,10,41"},
    {237, "03", "Pagamento de Duplicata/Títulos", "01,02,03,05,10,30,31,41,43"},
    {237, "04", "Pagamento de Dividendos", "16,17,18,19,21,22,25,27"},
    {237, "05", "Pagamento de Mensalidade Escolar", "01,02,03,04,10,41"},
    {237, "06", "Pagamento de Salários", "01,02,03,05,10,41"},
    {237, "07", "Pagamento a Fornecedores", "01,02,03,10,41"},
    {237, "08", "Operações de Câmbios/Fundos/Bolsa de Valores", "01,02,03,10,41"},
    {237, "09", "Repasse de Arrecadação/Pagamento de Tributos", "01,02,03,05,06,10,30,31,41,43"},
    {237, "10", "Transferência Internacional em Real", nullptr},
    {237, "11", "DOC para Poupança", nullptr},
    {237, "12", "DOC para Depósito Judicial", nullptr},
    {237, "13", "Outros", nullptr},
    // Banco do Brasil's credit page: its first item is shut for the savings account.
    {1, "20", "Pagamento Fornecedor", "!05"},
    {1, "30", "Pagamento Salários", nullptr},
    {1, "98", "Pagamentos Diversos", nullptr},
    // The slip pages' service types.
    {1, "20", "Pagamento Fornecedores", nullptr, "dup"},
    {1, "98", "Pagamentos Diversos", nullptr, "dup"},
    {1, "22", "Tributos", nullptr, "dup"},
    {356, "20", "Pagamento Fornecedores", nullptr, "dup"},
    {356, "98", "Pagamentos Diversos", nullptr, "dup"},
    {356, "22", "Tributos", nullptr, "dup"},
    {341, "20", "Pagamento Fornecedores", "13,30,31", "dup"},
    {341, "98", "Pagamentos Diversos", "13,30,31", "dup"},
    {341, "22", "Tributos", "19,28", "dup"},
    {237, "20", "Pagamento Fornecedores", "30,31", "dup"},
    {237, "98", "Pagamentos Diversos", "13,30,31", "dup"},
    {237, "22", "Tributos", "19,28", "dup"},
};

// Whole groups shut for some codes.
struct TGrupoFechado {
  int banco;
  const char* grupo;
  const char* codigos;
};
constexpr TGrupoFechado kGruposFechados[] = {
    {1, "dup", "30,31"},
    {356, "dup", "30,31"},
};

bool MesmoGrupo(const char* a, const char* b) {
  return a == b || (a && b && std::string(a) == b);
}

bool Casa(int leiauteLinha, int leiaute) {
  return leiauteLinha == lqQualquer || leiaute == lqQualquer || leiauteLinha == leiaute;
}

bool NaLista(const char* lista, const std::string& codigo) {
  if (codigo.empty()) return false;
  const std::string l = std::string(",") + lista + ",";
  return l.find("," + codigo + ",") != std::string::npos;
}

}  // namespace

std::span<const TAbaBanco> AbasBancos() {
  return kAbas;
}

const TAbaBanco* AbaDoBanco(int banco, const std::string& leiautePagfor) {
  const int leiaute = leiautePagfor == "CNAB 240" ? lqCnab240 : lqPagfor;
  for (const TAbaBanco& a : kAbas)
    if (a.banco == banco && (a.leiaute == lqQualquer || a.leiaute == leiaute)) return &a;
  return nullptr;
}

const char* LegendaPagina(TPagina pagina) {
  switch (pagina) {
    case pgCredito: return "Crédito em Conta Corrente";
    case pgLiquidacao: return "Liquidação de Títulos em Carteira de Cobrança";
    case pgTributo: return "Tributo";
    case pgIpva: return "Ipva";
    case pgContas: return "Contas e Tributos com Código de Barras";
    case pgPix: return "Pix";
    case pgDoc: return "DOC - Documento de Ordem de Crédito";
    case pgTerceiro: return "Título de Terceiro";
    case pgChequeOp: return "Cheque OP";
    case pgDda: return "Rastreamento de Títulos (DDA)";
    case pgNenhuma: break;
  }
  return "";
}

std::span<const TFormaLancamento> FormasLancamento() {
  return kFormas;
}

std::vector<const TFormaLancamento*> FormasDoBanco(int banco, int leiaute) {
  std::vector<const TFormaLancamento*> formas;
  for (const TFormaLancamento& f : kFormas)
    if (f.banco == banco && Casa(f.leiaute, leiaute)) formas.push_back(&f);
  return formas;
}

std::span<const TPainelTributo> PaineisTributo() {
  return kPaineis;
}

std::vector<const TItemServico*> ItensServico(int banco, const char* grupo) {
  std::vector<const TItemServico*> itens;
  for (const TItemServico& i : kServicos)
    if (i.banco == banco && MesmoGrupo(i.grupo, grupo)) itens.push_back(&i);
  return itens;
}

bool ItemServicoHabilitado(const TItemServico& item, const std::string& codigo) {
  if (!item.codigos) return true;
  if (item.codigos[0] == '!') return !NaLista(item.codigos + 1, codigo);
  return NaLista(item.codigos, codigo);
}

bool GrupoServicoHabilitado(int banco, const char* grupo, const std::string& codigo) {
  for (const TGrupoFechado& g : kGruposFechados)
    if (g.banco == banco && MesmoGrupo(g.grupo, grupo) && NaLista(g.codigos, codigo)) return false;
  return true;
}

std::span<const TLeiautePagina> LeiautesPaginas() {
  return kPaginas;
}

const TLeiautePagina* LeiauteDaModalidade(int banco, int leiaute, const std::string& codigo) {
  for (const TLeiautePagina& p : kPaginas)
    if (p.banco == banco && Casa(p.leiaute, leiaute) && NaLista(p.codigos, codigo)) return &p;
  return nullptr;
}

}  // namespace modalidade_pagar
