#include "inbound/intake/GravacaoNotaEntrada.h"

#include <cmath>
#include <set>
#include <utility>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/ImportacaoNotaEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace notaentrada {

namespace {

// The columns the insert writes, in its order; the update writes the same but the key, the
// password and the vouchers, plus the divergence release.
constexpr const char* kColunas[] = {"CODIGO_FORNECEDOR",
                                    "CODIGO_EMPRESA",
                                    "NOTA_ENTRADA",
                                    "SERIE",
                                    "ESPECIE",
                                    "DATA_EMISSAO",
                                    "DATA_ENTRADA",
                                    "DESPESAS_ACESSORIAS",
                                    "VALOR_TOTAL",
                                    "DESCONTOS",
                                    "TOTAL_PRODUTOS",
                                    "SENHA",
                                    "NOTA_SAIDA",
                                    "ORIGEM",
                                    "CONFERIDA",
                                    "VALOR_IPI",
                                    "OBSERVACOES",
                                    "FRETE",
                                    "SITUACAO",
                                    "SEQUENCIAL_CATEGORIA_ENTRADA",
                                    "CODIGO_OBJETO_CUSTO",
                                    "CODIGO_EMPENHO",
                                    "DOCUMENTO",
                                    "SUBSTITUICAO_ICMS",
                                    "CODIGO_CLIENTE",
                                    "VALOR_SERVICO",
                                    "NUMERO_COMPLEMENTO",
                                    "CODIGO_INDICE",
                                    "ID_PROPRIEDADE_RURAL",
                                    "UF_DESTINO",
                                    "NOTA_COMPLEMENTO",
                                    "SERIE_COMPLEMENTO",
                                    "CODIGO_FUNCIONARIO",
                                    "CHAVE_ACESSO_NFE",
                                    "ID_BOLETIM_OCORRENCIA_DEV",
                                    "PLACA_VEICULO",
                                    "UF_PLACA",
                                    "TIPO_FRETE",
                                    "ID_RECEPCAO_PRODUTO",
                                    "ID_MODALIDADE_TRANSPORTE",
                                    "ID_CONTA_CORRENTE_AGENTE",
                                    "PESO_BRUTO",
                                    "PESO_LIQUIDO",
                                    "ID_ORDEM_COMPRA_ANIMAL",
                                    "VALOR_IMPOSTO_IMPORTACAO",
                                    "ID_MODELO_DOCUMENTO_EFD",
                                    "ESPECIE_VOLUMES",
                                    "QUANTIDADE_VOLUMES",
                                    "ID_CONTROLE_TIMBRADO",
                                    "FORMA_PAGAMENTO",
                                    "IMPORTADA",
                                    "TIPO_DOCUMENTOS_RELACIONADOS",
                                    "RATEIO_MANUAL",
                                    "ID_CONTRATO",
                                    "SEQUENCIAL_TITULO_PAGAR",
                                    "VENCIMENTO_PARCELA",
                                    "CODIGO_TIPO_LIGACAO",
                                    "CODIGO_GRUPO_TENSAO",
                                    "ID_CONTA_CORRENTE_ENTIDADE",
                                    "VOUCHER",
                                    "VOUCHER_UTILIZADO",
                                    "ORIGEM_FRETE",
                                    "DESTINO_FRETE",
                                    "REGRA_FINANCEIRA_DEVOLUCAO",
                                    "INFORMACOES_ADICIONAIS_FISCO",
                                    "VALOR_RESSARCIMENTO"};

// What the insert writes in place of a plain bind.
std::string ValorInsercao(const std::string& c) {
  static const std::set<std::string> zeroSeNulo = {
      "DESPESAS_ACESSORIAS", "DESCONTOS", "TOTAL_PRODUTOS",    "SENHA",
      "VALOR_IPI",           "FRETE",     "SUBSTITUICAO_ICMS", "VALOR_SERVICO"};
  if (zeroSeNulo.count(c)) return "NVL(:" + c + ", 0)";
  if (c == "CODIGO_FORNECEDOR" || c == "CODIGO_CLIENTE")
    return "DECODE(:" + c + ", 0, NULL, :" + c + ")";
  if (c == "CONFERIDA") return "NVL(:CONFERIDA, 'N')";
  return ":" + c;
}

std::string ValorAlteracao(const std::string& c) {
  static const std::set<std::string> zeroSeNulo = {
      "DESPESAS_ACESSORIAS", "DESCONTOS",     "TOTAL_PRODUTOS", "VALOR_IPI",          "FRETE",
      "SUBSTITUICAO_ICMS",   "VALOR_SERVICO", "VALOR_TOTAL",    "VALOR_RESSARCIMENTO"};
  if (zeroSeNulo.count(c)) return "NVL(:" + c + ", 0)";
  if (c == "CODIGO_CLIENTE") return "DECODE(:CODIGO_CLIENTE, 0, NULL, :CODIGO_CLIENTE)";
  if (c == "CONFERIDA") return "NVL(:CONFERIDA, 'N')";
  // A key the company issued itself or that came with the supplier's XML stays as stored.
  if (c == "CHAVE_ACESSO_NFE")
    return "CASE WHEN NVL(:IMPRIME_NOTA, 0) = 0 AND NVL(IMPORTADA, 0) <> 1"
           " THEN :CHAVE_ACESSO_NFE ELSE CHAVE_ACESSO_NFE END";
  return ":" + c;
}

}  // namespace

std::string SqlInsereNota() {
  std::string colunas = "SEQUENCIAL_NOTA_ENTRADA", valores = ":SEQUENCIAL_NOTA_ENTRADA";
  for (const char* c : kColunas) {
    colunas += std::string(", ") + c;
    valores += ", " + ValorInsercao(c);
  }
  colunas += ", VERSAO_REGISTRO";
  valores += ", :VERSAO_REGISTRO";
  return "INSERT INTO ZELTA_MAT.NOTA_ENTRADA /*PRG #1753*/ (" + colunas + ")\nVALUES (" + valores +
         ")";
}

std::string SqlAlteraNota() {
  std::string s = "UPDATE ZELTA_MAT.NOTA_ENTRADA /*PRG #1753*/ SET\n";
  bool primeira = true;
  for (const char* c : kColunas) {
    const std::string col = c;
    if (col == "SENHA" || col == "VOUCHER" || col == "VOUCHER_UTILIZADO") continue;
    s += (primeira ? "  " : ",\n  ") + col + " = " + ValorAlteracao(col);
    primeira = false;
  }
  s += ",\n  USUARIO_BAIXA_DIVERGENCIA = :USUARIO_BAIXA_DIVERGENCIA,"
       "\n  DATA_BAIXA_DIVERGENCIA = :DATA_BAIXA_DIVERGENCIA,"
       "\n  JUSTIFICATIVA_BAIXA_DIVERGEN = :JUSTIFICATIVA_BAIXA_DIVERGEN,"
       "\n  VERSAO_REGISTRO = :VERSAO_REGISTRO";
  // The row is written only as it was read: a note another clerk saved, closed, cancelled or
  // deleted meanwhile is not overwritten.
  s += "\n WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA"
       "\n   AND NVL(SITUACAO, '-') = NVL(:OLD_SITUACAO, '-')"
       "\n   AND NVL(VERSAO_REGISTRO, 0) = NVL(:OLD_VERSAO_REGISTRO, 0)";
  return s;
}

std::string SqlExcluiNota() {
  return "DELETE FROM ZELTA_MAT.NOTA_ENTRADA /*PRG #1753*/"
         " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA"
         " AND NVL(SITUACAO, '-') = NVL(:OLD_SITUACAO, '-')"
         " AND NVL(VERSAO_REGISTRO, 0) = NVL(:OLD_VERSAO_REGISTRO, 0)";
}

std::string MensagemParteInativa(const std::string& parte) {
  if (parte == "Cliente")
    return "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de "
           "Entidades! ";
  if (parte == "Transportadora")
    return "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro "
           "de Entidades! ";
  if (parte == "Solicitante")
    return "Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de "
           "Entidades! ";
  return "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
         "Entidades! ";
}

}  // namespace notaentrada

TRetornoNFOrigem BuscaOrigemNota(data::TDatabase& db, const TRetornoNFOrigem& nota) {
  TRetornoNFOrigem atual = nota;
  std::set<double> vistas;
  if (atual.sequencial_nota_entrada > 0) vistas.insert(atual.sequencial_nota_entrada);
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT N.CODIGO_EMPRESA, N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.SERIE,\n"
      "       N.NOTA_COMPLEMENTO, N.SERIE_COMPLEMENTO, N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE,\n"
      "       NVL(C.DEVOLUCAO, 0) DEVOLUCAO\n"
      "  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
      "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
      "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      " WHERE N.CODIGO_EMPRESA = :EMPRESA AND N.NOTA_ENTRADA = :NUMERO AND N.SERIE = :SERIE\n"
      "   AND DECODE(:DEVOLUCAO, 0, N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) = :PARTE\n"
      " ORDER BY N.SEQUENCIAL_NOTA_ENTRADA");
  for (;;) {
    if (atual.Nota_Complemento == 0) return atual;
    q.Close();
    q.ParamByName("EMPRESA")->SetAsFloat(atual.codigo_empresa);
    q.ParamByName("NUMERO")->SetAsFloat(atual.Nota_Complemento);
    q.ParamByName("SERIE")->SetAsString(atual.Serie_Complemento);
    q.ParamByName("DEVOLUCAO")->SetAsInteger(atual.devolucao);
    q.ParamByName("PARTE")->SetAsFloat(atual.cod_cli_for);
    q.Open();
    if (q.IsEmpty()) return atual;
    const double chave = q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
    if (!vistas.insert(chave).second)
      throw rtl::Exception(
          "A nota de origem não pôde ser encontrada: as notas complementares se referem umas às "
          "outras em círculo (NF " +
          rtl::FormatFloat("0", atual.Nota_Complemento) + "/" + atual.Serie_Complemento +
          "). Corrija a NF de origem de uma delas.");
    auto num = [&q](const char* c) {
      data::TField* f = q.FieldByName(c);
      return f->IsNull() ? 0.0 : f->AsFloat();
    };
    auto txt = [&q](const char* c) {
      data::TField* f = q.FieldByName(c);
      return f->IsNull() ? std::string() : f->AsString();
    };
    TRetornoNFOrigem proxima;
    proxima.codigo_empresa = num("CODIGO_EMPRESA");
    proxima.sequencial_nota_entrada = chave;
    proxima.Nota_Entrada = num("NOTA_ENTRADA");
    proxima.Serie = txt("SERIE");
    proxima.Nota_Complemento = num("NOTA_COMPLEMENTO");
    proxima.Serie_Complemento = txt("SERIE_COMPLEMENTO");
    proxima.devolucao = static_cast<int>(num("DEVOLUCAO"));
    proxima.cod_cli_for = proxima.devolucao == 0 ? num("CODIGO_FORNECEDOR") : num("CODIGO_CLIENTE");
    atual = proxima;
  }
}

// ------------------------------------------------------------------ the list's row events

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Num(const rtl::Variant& v) {
  if (v.IsNull()) return 0;
  try {
    return v.AsFloat();
  } catch (const std::exception&) {
    return 0;
  }
}

// Stops the post: the message, then the silent abort the detail window's save rolls back on.
[[noreturn]] void Para(const std::string& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, {mbOK});
  rtl::Abort();
}

void Foca(TWinControl* c) {
  if (c && c->CanFocus()) {
    try {
      c->SetFocus();
    } catch (const rtl::Exception&) {
      // A field that refuses the focus leaves it where it was.
    }
  }
}

// A date compared by its day.
double Dia(const rtl::Variant& v) {
  return v.IsNull() ? 0 : std::floor(v.AsDateTime().Value);
}

}  // namespace

TRetornoNFOrigem TF_Nota_Entrada_Novo::BuscaNFOrigem(const TRetornoNFOrigem& nota) {
  return BuscaOrigemNota(Database1(), nota);
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterInsert(data::TDataSet& d) {
  auto campo = [&d](const char* nome) { return d.FieldByName(nome); };
  campo("TIPO_FRETE")->SetAsString("C");
  for (const char* c : {"TOTAL_PRODUTOS", "VALOR_SERVICO", "VALOR_TOTAL"}) campo(c)->SetAsFloat(0);
  campo("SEQUENCIAL_NOTA_ENTRADA")
      ->SetAsFloat(static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_NOTA_ENTRADA")));
  const std::int64_t empresa = EmpresaOuAtual();
  campo("CODIGO_EMPRESA")->SetAsInteger(empresa);
  data::TQuery e(&Database1());
  e.SetSQLText(
      "SELECT E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS FROM ZELTA_FIS.EMPRESA E\n"
      "  JOIN ZELTA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS WHERE E.CODIGO_EMPRESA = :EMPRESA");
  e.ParamByName("EMPRESA")->SetAsInteger(empresa);
  e.Open();
  if (!e.IsEmpty()) {
    campo("RAZAO_SOCIAL_EMPRESA")->SetValue(e.FieldByName("RAZAO_SOCIAL")->Value());
    campo("UF_EMPRESA")->SetValue(e.FieldByName("UF")->Value());
    campo("CODIGO_PAIS")->SetValue(e.FieldByName("CODIGO_PAIS")->Value());
    if (Num(e.FieldByName("CODIGO_PAIS")->Value()) == 598) campo("SERIE")->SetAsString("A");
  }
  campo("CONFERIDA")->SetAsString("N");
  campo("DATA_ENTRADA")->SetAsDateTime(rtl::DateOf(DataServidor()));
  campo("SENHA")->SetAsFloat(static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_SENHA_NOTA")));
  for (const char* c :
       {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI"})
    campo(c)->SetAsFloat(0);
  campo("SITUACAO")->SetAsString("A");
  campo("DESCRICAO_SITUACAO")->SetAsString("ABERTA");
  campo("ORIGEM")->SetAsString("M");
  campo("TRANSFERENCIA")->SetAsInteger(0);
  campo("CODIGO_INDICE")->SetAsInteger(1);
  campo("IMPORTADA")->SetAsInteger(0);
  campo("TIPO_DOCUMENTOS_RELACIONADOS")->SetAsString("NE");
  for (const char* c : {"RATEIO_MANUAL", "VOUCHER", "VOUCHER_UTILIZADO", "VALOR_RESSARCIMENTO"})
    campo(c)->SetAsFloat(0);
  if (F_Nota_Entrada_Detalhe) F_Nota_Entrada_Detalhe->HabilitaFornecedorOuCliente(0);
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforePost(data::TDataSet& d) {
  using namespace notaentrada;
  TF_Nota_Entrada_Detalhe_Novo* det = F_Nota_Entrada_Detalhe;
  data::TDatabase& db = Database1();
  auto campo = [&d](const char* nome) { return d.FieldByName(nome); };
  auto valor = [&d](const char* nome) { return d.FieldByName(nome)->Value(); };
  auto txt = [&](const char* nome) { return Txt(valor(nome)); };
  auto num = [&](const char* nome) { return Num(valor(nome)); };
  const bool inserindo = d.State() == data::dsInsert;
  const bool mostrando = det && det->Showing();
  // Rules for open notes only are skipped while the detail window offers to reopen it.
  const bool aberta = !det || det->b_conferir_nota->Caption() != "&Reabrir Nota";
  auto focaNoDetalhe = [&](TWinControl* c) {
    if (mostrando) Foca(c);
  };
  auto escalar = [&db](const std::string& sql,
                       std::initializer_list<std::pair<const char*, rtl::Variant>> binds) {
    data::TQuery q(&db);
    q.SetSQLText(sql);
    for (const auto& [nome, v] : binds) q.ParamByName(nome)->SetValue(v);
    q.Open();
    return q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
  };

  // The save's version, one above the one read: the update object's re-check.
  if (data::TField* versao = d.FindField("VERSAO_REGISTRO"))
    versao->SetValue(rtl::Variant(static_cast<std::int64_t>(Num(versao->OldValue())) + 1));

  // 1. API notes.
  if (!valor("IMPORTACAO_QUORVEX_API").IsNull()) Para(kMsgImportadaApi, mtError);

  // 2. A key the tax authority refused.
  if (det) {
    const std::string erro = rtl::Trim(det->ErroChaveAcessoSefaz);
    const std::string chave = rtl::Trim(txt("CHAVE_ACESSO_NFE"));
    if ((erro == "CANCELADA" || erro == "NÃO LOCALIZADA") && !chave.empty())
      Para("Não é permitido gravar essa Nota com a Chave de acesso " + chave +
               " pois ela se encontra com a situação " + det->ErroChaveAcessoSefaz +
               ", na SEFAZ! Por favor,verifique! ",
           mtError);
  }

  // 3. Rural-producer series.
  if (det && det->vNFE_Produtor_Rural == 1 && !txt("SERIE").empty()) {
    const double serie = rtl::StrToFloatDef(rtl::Trim(txt("SERIE")), 0);
    if (serie < 920 || serie > 969) Para(kMsgSerieProdutorRural, mtError);
  }

  // 4. The party.
  if (!ImportandoXML && det) {
    data::TField* parte = d.FindField(det->DBEdit1->DataField());
    if (!parte || parte->IsNull() || rtl::Trim(parte->AsString()).empty())
      Para("Informe o " + det->Label1->Caption() +
               " para prosseguir com o cadastro da Nota de Entrada",
           mtError);
  }

  // 5. Another note alike but for the species' letter case.
  {
    const bool semFornecedor = valor("CODIGO_FORNECEDOR").IsNull();
    std::string sql =
        "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL AND CODIGO_EMPRESA = :EMPRESA\n"
        "   AND NOTA_ENTRADA = :NUMERO AND SERIE = :SERIE AND UPPER(ESPECIE) = :ESPECIE\n"
        "   AND ORIGEM = :ORIGEM\n";
    sql += semFornecedor ? "   AND CODIGO_FORNECEDOR IS NULL"
                           " AND NVL(CODIGO_FORNECEDOR, CODIGO_CLIENTE) = :PARTE\n"
                         : "   AND CODIGO_FORNECEDOR = :PARTE\n";
    const bool comPropriedade = !valor("ID_PROPRIEDADE_RURAL").IsNull();
    if (comPropriedade) sql += "   AND ID_PROPRIEDADE_RURAL = :PROPRIEDADE\n";
    data::TQuery q(&db);
    q.SetSQLText(sql);
    q.ParamByName("SEQUENCIAL")->SetAsFloat(num("SEQUENCIAL_NOTA_ENTRADA"));
    q.ParamByName("EMPRESA")->SetValue(valor("CODIGO_EMPRESA"));
    q.ParamByName("NUMERO")->SetAsFloat(num("NOTA_ENTRADA"));
    q.ParamByName("SERIE")->SetValue(valor("SERIE"));
    q.ParamByName("ESPECIE")->SetAsString(rtl::AnsiUpperCase(txt("ESPECIE")));
    q.ParamByName("ORIGEM")->SetValue(valor("ORIGEM"));
    q.ParamByName("PARTE")->SetValue(semFornecedor ? valor("CODIGO_CLIENTE")
                                                   : valor("CODIGO_FORNECEDOR"));
    if (comPropriedade) q.ParamByName("PROPRIEDADE")->SetValue(valor("ID_PROPRIEDADE_RURAL"));
    q.Open();
    if (q.Fields()[0]->AsInteger() > 0 &&
        MessageDlg(kMsgDuplicada, mtConfirmation, mbYesNo) != mrYes)
      rtl::Abort();
  }

  // 6. Active parties.
  {
    struct TParte {
      const char* coluna;
      const char* tabela;
      const char* nome;
      const char* parte;
    };
    static const TParte kPartes[] = {
        {"CODIGO_FORNECEDOR", "ZELTA_MAT.FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "Fornecedor"},
        {"CODIGO_CLIENTE", "ZELTA_FIN.CLIENTE", "RAZAO_SOCIAL_CLIENTE", "Cliente"},
        {"SEQUENCIAL_TRANSPORTADORA", "ZELTA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "Transportadora"},
        {"CODIGO_FUNCIONARIO", "ZELTA_RH.FUNCIONARIO", "NOME", "Solicitante"},
    };
    for (const TParte& p : kPartes) {
      if (valor(p.coluna).IsNull() || num(p.coluna) == 0 || rtl::Trim(txt(p.nome)).empty())
        continue;
      const rtl::Variant entidade = BuscaValor(p.tabela, "ID_ENTIDADE", p.coluna, valor(p.coluna));
      const std::int64_t id = entidade.IsNull() ? 0 : static_cast<std::int64_t>(Num(entidade));
      if (EntidadeAtiva(id) == 0) Para(MensagemParteInativa(p.parte), mtError);
    }
  }

  // 7. The document model.
  if (aberta && rtl::Trim(txt("CODIGO_MODELO_DOCUMENTO")).empty()) {
    MessageDlg(kMsgModeloDocumento, mtError, {mbOK});
    if (det) {
      det->PageControl1->SetActivePage(det->TabSheetItens);
      focaNoDetalhe(det->DBEdtModeloDocumento);
    }
    rtl::Abort();
  }

  // 8. The category.
  data::TQuery cat(&db);
  cat.SetSQLText(
      "SELECT NVL(DEVOLUCAO, 0) DEVOLUCAO, NVL(EXIGE_ORDEM_COMPRA_ANIMAIS, 0)\n"
      "       EXIGE_ORDEM_COMPRA_ANIMAIS, NVL(ATIVA, 0) ATIVA,\n"
      "       NVL(IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME_NOTA_DEVOLUCAO,\n"
      "       NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO, ATUALIZA_ESTOQUE_ENTRADA,\n"
      "       NVL(SOLICITA_NUMERO_RECEPCAO, 0) SOLICITA_NUMERO_RECEPCAO,\n"
      "       NVL(VALIDAR_EMISSAO_ORDEM_COMPRA, 0) VALIDAR_EMISSAO_ORDEM_COMPRA,\n"
      "       NVL(POSSUI_RECEPCAO_FISICA, 0) POSSUI_RECEPCAO_FISICA,\n"
      "       NVL(UTILIZA_PERMISSAO_USUARIO, 0) UTILIZA_PERMISSAO_USUARIO\n"
      "  FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
  cat.ParamByName("CATEGORIA")->SetValue(valor("SEQUENCIAL_CATEGORIA_ENTRADA"));
  cat.Open();
  const bool temCategoria = !cat.IsEmpty();
  auto flagCat = [&](const char* c) {
    return temCategoria ? static_cast<int>(cat.FieldByName(c)->AsInteger()) : 0;
  };
  const bool devolucao = flagCat("DEVOLUCAO") == 1;
  if (temCategoria) {
    if (!devolucao) {
      data::TQuery f(&db);
      f.SetSQLText(
          "SELECT CODIGO_FORNECEDOR, RAZAO_SOCIAL, UF, FORMA_CALCULO_DIFAL FROM "
          "ZELTA_MAT.FORNECEDOR"
          " WHERE CODIGO_FORNECEDOR = :FORNECEDOR AND SITUACAO = 'A'");
      f.ParamByName("FORNECEDOR")->SetValue(valor("CODIGO_FORNECEDOR"));
      f.Open();
      if (f.IsEmpty()) {
        MessageDlg(kMsgFornecedorInativo, mtError, {mbOK});
        if (det) focaNoDetalhe(det->DBEdit1);
        rtl::Abort();
      }
      if (!rtl::Trim(Txt(f.FieldByName("FORMA_CALCULO_DIFAL")->Value())).empty())
        campo("FORMA_CALCULO_DIFAL")->SetValue(f.FieldByName("FORMA_CALCULO_DIFAL")->Value());
    }
    if (flagCat("ATIVA") == 0 && inserindo) Para(kMsgCategoriaInativa, mtError);
  }

  // 9. The issuer's and the company's documents the key is checked against.
  std::string emitente;
  if (!valor("ID_PROPRIEDADE_RURAL").IsNull()) {
    data::TQuery p(&db);
    p.SetSQLText(
        "SELECT PR.CNPJ CNPJ_PROPRIEDADE,\n"
        "       DECODE(NVL(PE.POSSUI_CNPJ, 0), 0, PE.CPF_CNPJ, PE.CNPJ) DOCUMENTO_PECUARISTA,\n"
        "       EN.CPF_CNPJ DOCUMENTO_ENTIDADE\n"
        "  FROM ZELTA_PEC.PROPRIEDADE_RURAL PR\n"
        "  LEFT JOIN ZELTA_FIN.CEP CP ON CP.CEP = PR.CEP\n"
        "  LEFT JOIN ZELTA_FIN.CIDADE CI ON CI.ID_CIDADE = CP.CODIGO_CIDADE\n"
        "  LEFT JOIN ZELTA_MAT.ESTADO ES ON ES.UF = CI.UF\n"
        "  LEFT JOIN ZELTA_PEC.PECUARISTA PE ON PE.ID_ENTIDADE = PR.ID_ENTIDADE\n"
        "  LEFT JOIN ZELTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = PR.ID_ENTIDADE\n"
        " WHERE PR.ID_PROPRIEDADE_RURAL = :PROPRIEDADE");
    p.ParamByName("PROPRIEDADE")->SetValue(valor("ID_PROPRIEDADE_RURAL"));
    p.Open();
    if (!p.IsEmpty()) {
      for (const char* c : {"CNPJ_PROPRIEDADE", "DOCUMENTO_PECUARISTA"}) {
        emitente = rtl::Trim(Txt(p.FieldByName(c)->Value()));
        if (!emitente.empty()) break;
      }
      if (emitente.empty())
        emitente = ApenasDigitos(Txt(p.FieldByName("DOCUMENTO_ENTIDADE")->Value()));
    }
  } else if (!valor("CODIGO_FORNECEDOR").IsNull()) {
    emitente = txt("CGC_FORNECEDOR");
  } else {
    emitente = txt("CGC_CLIENTE");
  }
  std::string documentoEmpresa;
  if (EmpresaEscolhida() > 0)
    documentoEmpresa = ApenasDigitos(Txt(BuscaValor("ZELTA_FIS.EMPRESA", "CNPJ", "CODIGO_EMPRESA",
                                                    rtl::Variant(EmpresaEscolhida()))));

  // 10. The access key by document model.
  {
    const rtl::Variant eletronico = escalar(
        "SELECT ELETRONICO FROM ZELTA_FIS.MODELO_DOCUMENTO_EFD WHERE ID_MODELO_DOCUMENTO_EFD = :M",
        {{"M", valor("ID_MODELO_DOCUMENTO_EFD")}});
    const bool pedeChave = Num(eletronico) == 1 && det && det->DBEdit_ChaveAcessoNFe->Enabled();
    const std::string chave = rtl::Trim(txt("CHAVE_ACESSO_NFE"));
    if (!pedeChave) {
      campo("CHAVE_ACESSO_NFE")->Clear();
    } else if (chave.empty()) {
      MessageDlg(kMsgChaveObrigatoria, mtWarning, {mbOK});
      focaNoDetalhe(det->DBEdit_ChaveAcessoNFe);
      rtl::Abort();
    } else {
      const std::string serieTexto = rtl::Trim(txt("SERIE"));
      double serie = 0;
      bool serieNumerica = !serieTexto.empty();
      try {
        serie = rtl::StrToFloat(serieTexto);
      } catch (const std::exception&) {
        serieNumerica = false;
      }
      if (!serieNumerica) {
        MessageDlg(kMsgSerieNumerica, mtWarning, {mbOK});
        focaNoDetalhe(det->DBEdit3);
        rtl::Abort();
      }
      const std::string uf = txt("UF_CLIENTE_FORNECEDOR");
      data::TQuery e(&db);
      e.SetSQLText("SELECT CODIGO_ORGAO_SEFAZ FROM ZELTA_MAT.ESTADO WHERE UF = :UF");
      e.ParamByName("UF")->SetAsString(uf);
      e.Open();
      if (e.IsEmpty())
        Para("Estado (" + uf +
                 ") Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por "
                 "Favor Verifique o Cadastro!",
             mtWarning);
      const double orgao = Num(e.FieldByName("CODIGO_ORGAO_SEFAZ")->Value());
      if (orgao == 0)
        Para("É Necessário informar o Código do Orgão Sefaz para o Estado " + uf +
                 ", Esse Código deve ser informado no Cadastro de estado!",
             mtWarning);
      const std::string mensagem = ValidaChaveAcesso(
          chave, static_cast<int>(orgao), emitente,
          valor("DATA_EMISSAO").IsNull() ? rtl::TDateTime{} : valor("DATA_EMISSAO").AsDateTime(),
          static_cast<int>(rtl::StrToFloatDef(txt("CODIGO_MODELO_DOCUMENTO"), 0)),
          static_cast<int>(serie), static_cast<std::int64_t>(num("NOTA_ENTRADA")),
          documentoEmpresa);
      if (!mensagem.empty()) {
        // Unattended (an import books without the window), the key is no warning but a
        // refusal the import records: a key that contradicts the note is never stored.
        if (!mostrando) throw rtl::Exception(mensagem);
        MessageDlg(mensagem, mtWarning, {mbOK});
        Foca(det->DBEdit_ChaveAcessoNFe);
        rtl::Abort();
      }
    }
  }

  // 11. A note that complements itself.
  if (!valor("NOTA_COMPLEMENTO").IsNull() && num("NOTA_COMPLEMENTO") == num("NOTA_ENTRADA") &&
      txt("SERIE_COMPLEMENTO") == txt("SERIE")) {
    Application->MessageBox("O N° da NF(" + txt("NOTA_ENTRADA") + "/" + txt("SERIE") + ")" +
                                " não pode ser igual ao N° da NF Complementar(" +
                                txt("NOTA_COMPLEMENTO") + "/" + txt("SERIE_COMPLEMENTO") + ")",
                            kTituloAdvertencia, MB_ICONWARNING);
    rtl::Abort();
  }

  // 12. Purchase orders issued after the note.
  if (flagCat("VALIDAR_EMISSAO_ORDEM_COMPRA") == 1 && !valor("DATA_EMISSAO").IsNull()) {
    const rtl::Variant n = escalar(
        "SELECT COUNT(*) FROM ZELTA_MAT.V_ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
        " AND DATA_EMISSAO > :EMISSAO",
        {{"N", valor("SEQUENCIAL_NOTA_ENTRADA")}, {"EMISSAO", valor("DATA_EMISSAO")}});
    if (Num(n) > 0) Para(kMsgOrdemEmissaoMaior, mtError);
  }

  // 13. The origin of a new return note.
  if (inserindo && devolucao)
    campo("ORIGEM")->SetAsString(flagCat("IMPRIME_NOTA_DEVOLUCAO") == 1 ? "D" : "M");

  // 14. The physical reception of the entry flow.
  const std::string atualizaEstoque =
      temCategoria ? Txt(cat.FieldByName("ATUALIZA_ESTOQUE_ENTRADA")->Value()) : "";
  if (vFluxoEntrada == "EN" && !devolucao) {
    TRetornoNFOrigem r;
    r.codigo_empresa = num("CODIGO_EMPRESA");
    r.sequencial_nota_entrada = num("SEQUENCIAL_NOTA_ENTRADA");
    r.Nota_Entrada = num("NOTA_ENTRADA");
    r.Serie = txt("SERIE");
    r.Nota_Complemento = num("NOTA_COMPLEMENTO");
    r.Serie_Complemento = txt("SERIE_COMPLEMENTO");
    r.devolucao = 0;
    r.cod_cli_for = num("CODIGO_FORNECEDOR");
    if (flagCat("NOTA_COMPLEMENTO") == 1) r = BuscaNFOrigem(r);
    const rtl::Variant recepcoes = escalar(
        "SELECT COUNT(*) FROM ZELTA_VEN.RECEPCAO_PRODUTO R WHERE R.NUMERO_NOTA_ENTRADA = :NUMERO"
        " AND R.SERIE = :SERIE AND R.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR "
        "F"
        " WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR)",
        {{"NUMERO", rtl::Variant(r.Nota_Entrada)},
         {"SERIE", rtl::Variant(r.Serie)},
         {"FORNECEDOR", rtl::Variant(r.cod_cli_for)}});
    const bool existeRecepcao = Num(recepcoes) > 0;
    if (atualizaEstoque == "S") {
      if (existeRecepcao && flagCat("SOLICITA_NUMERO_RECEPCAO") == 1 &&
          valor("ID_RECEPCAO_PRODUTO").IsNull())
        Para(kMsgSemRecepcao, mtError);
    } else if (existeRecepcao) {
      Para(kMsgRecepcaoSemEstoque, mtError);
    }
  }

  // 15. A reception the category asks for.
  if (flagCat("SOLICITA_NUMERO_RECEPCAO") == 1 && valor("ID_RECEPCAO_PRODUTO").IsNull())
    Para(kMsgRecepcaoObrigatoria, mtError);

  // 16. The ledger account of the unified chart.
  if (det && det->plano_contas_unificado == 1 && !valor("CODIGO_EMPENHO").IsNull()) {
    data::TQuery c(&db);
    c.SetSQLText(
        "SELECT C.CODIGO_CONTA_CONTABIL, NVL(C.POSSUI_OBJETO_CUSTO, 0) POSSUI_OBJETO_CUSTO,\n"
        "       NVL(C.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO\n"
        "  FROM ZELTA_FIS.CONTA_CONTABIL C\n"
        "  JOIN ZELTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = :EMPENHO AND E.ATIVO = 1\n"
        "   AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND TO_CHAR(E.CODIGO_EMPENHO) = TO_CHAR(C.CONTA)\n"
        " WHERE ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0\n"
        "   AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN\n"
        "        (SELECT F.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL F\n"
        "          WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))");
    c.ParamByName("EMPENHO")->SetValue(valor("CODIGO_EMPENHO"));
    c.ParamByName("EMPRESA")->SetValue(valor("CODIGO_EMPRESA"));
    c.Open();
    if (c.IsEmpty()) Para(kMsgContaContabil, mtError);
    if (c.FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger() == 1) {
      const rtl::Variant ok = escalar(
          "SELECT COUNT(*) FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
          "  JOIN ZELTA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO\n"
          " WHERE X.CODIGO_CONTA_CONTABIL = :CONTA AND X.CODIGO_OBJETO_CUSTO = :OBJETO\n"
          "   AND O.ATIVO = 1",
          {{"CONTA", c.FieldByName("CODIGO_CONTA_CONTABIL")->Value()},
           {"OBJETO", valor("CODIGO_OBJETO_CUSTO")}});
      if (Num(ok) == 0) Para(kMsgObjetoCusto, mtError);
    }
    if (c.FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger() == 0 &&
        !valor("CODIGO_OBJETO_CUSTO").IsNull())
      campo("CODIGO_OBJETO_CUSTO")->Clear();
  }

  // 17. A return complement whose origin note is missing.
  if (flagCat("NOTA_COMPLEMENTO") == 1 && devolucao && txt("SITUACAO") == "F" &&
      Txt(campo("SITUACAO")->OldValue()) == "F") {
    const rtl::Variant n = escalar(
        "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :NUMERO AND SERIE = "
        ":SERIE"
        " AND NVL(CODIGO_CLIENTE, CODIGO_FORNECEDOR) = :CLIENTE",
        {{"NUMERO", valor("NOTA_COMPLEMENTO")},
         {"SERIE", valor("SERIE_COMPLEMENTO")},
         {"CLIENTE", valor("CODIGO_CLIENTE")}});
    if (Num(n) == 0) {
      Application->MessageBox("A categoria Informada (" + txt("NOME_CATEGORIA") +
                                  ") é do tipo \"Nota de Complemento\" e necessita da NF de "
                                  "Origem. \r\nA NF informada (" +
                                  txt("NOTA_COMPLEMENTO") + "-" + txt("SERIE_COMPLEMENTO") +
                                  ") não existe.",
                              kTituloAdvertencia, MB_ICONWARNING);
      rtl::Abort();
    }
  }

  // 18. The numbering lock of a note the company numbers itself: held until the save ends.
  // The company's number row first, as every numbering and the billing run take it, and only
  // then the tables: a billing run holding the row and inserting its invoices would otherwise
  // wait on these tables while this save waits on its row.
  if (utiliza_nfe == 1 && tipo_ambiente == 1 && txt("ORIGEM") == "D" && inserindo) {
    escalar("SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA"
            " WHERE CODIGO_EMPRESA = :EMPRESA FOR UPDATE",
            {{"EMPRESA", valor("CODIGO_EMPRESA")}});
    db.Execute(
        "BEGIN LOCK TABLE ZELTA_MAT.NOTA_SAIDA IN EXCLUSIVE MODE;"
        " LOCK TABLE ZELTA_MAT.NOTA_ENTRADA IN EXCLUSIVE MODE; END;");
  }

  // 19. An own NF-e the authority cancelled cancels the note.
  {
    const rtl::Variant s = valor("ID_NOTA_FISCAL").IsNull()
                               ? rtl::Variant()
                               : BuscaValor("ZELTA_NFE.NOTA_FISCAL", "SITUACAO", "ID_NOTA_FISCAL",
                                            valor("ID_NOTA_FISCAL"));
    const std::string situacaoNFe = s.IsNull() ? "D" : Txt(s);
    if (situacaoNFe == "C" && txt("SITUACAO") != "C") campo("SITUACAO")->SetAsString("C");
  }

  // 20. The company's own number, drawn once, in this save's transaction under the lock: a
  // note abandoned before its save takes none. The species goes as the company's counters
  // keep it, whatever case the note shows it in.
  const bool devolucaoNumerada = inserindo && det && det->vNumeraDevolucao;
  if (inserindo && num("IMPRIME_NOTA") == 1 && det && !devolucaoNumerada) {
    const char* tipo = devolucao ? "DS" : det->vNFE_Produtor_Rural == 1 ? "NEP" : "NE";
    det->Q_NumeroNFe->Close();
    det->Q_NumeroNFe->ParamByName("EMPRESA")->SetValue(valor("CODIGO_EMPRESA"));
    det->Q_NumeroNFe->ParamByName("TIPO")->SetAsString(tipo);
    det->Q_NumeroNFe->ParamByName("ESPECIE")->SetAsString(rtl::AnsiUpperCase(txt("ESPECIE")));
    det->Q_NumeroNFe->ParamByName("SERIE")->SetValue(valor("SERIE"));
    det->Q_NumeroNFe->Open();
    campo("NOTA_ENTRADA")->SetValue(det->Q_NumeroNFe->Fields()[0]->Value());
    det->Q_NumeroNFe->Close();
  } else if (devolucaoNumerada && valor("NOTA_ENTRADA").IsNull()) {
    // A return note of a company that numbers its notes: a number the clerk typed stays, else
    // 1 + the highest number of its species and series, under the company's number row, which every numbering of its notes and the
    // return printouts lock; the row is raised to it so the printouts numbering from the row
    // never hand it out again, and the returns printed in series 6 count as numbers taken.
    if (escalar("SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA"
                " WHERE CODIGO_EMPRESA = :EMPRESA FOR UPDATE",
                {{"EMPRESA", valor("CODIGO_EMPRESA")}})
            .IsNull())
      Para("A empresa " + txt("CODIGO_EMPRESA") +
               " não tem numeração de notas de saída cadastrada. A nota não foi gravada.",
           mtError);
    const rtl::Variant maior = escalar(
        "SELECT NVL(MAX(NUMERO), 0) + 1 FROM (\n"
        "  SELECT MAX(NOTA_SAIDA) NUMERO FROM ZELTA_MAT.NOTA_SAIDA\n"
        "   WHERE CODIGO_EMPRESA = :EMPRESA AND UPPER(ESPECIE) = UPPER(:ESPECIE)\n"
        "     AND SERIE = :SERIE\n"
        "  UNION ALL\n"
        "  SELECT MAX(NOTA_ENTRADA) FROM ZELTA_MAT.NOTA_ENTRADA\n"
        "   WHERE CODIGO_EMPRESA = :EMPRESA AND ORIGEM = 'D' AND UPPER(ESPECIE) = UPPER(:ESPECIE)\n"
        "     AND SERIE = :SERIE\n"
        "  UNION ALL\n"
        "  SELECT MAX(D.NUMERO_NOTA_ENTRADA) FROM ZELTA_VEN.DEVOLUCAO_CLIENTE D\n"
        "    JOIN ZELTA_MAT.NOTA_ENTRADA E\n"
        "      ON E.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n"
        "   WHERE E.CODIGO_EMPRESA = :EMPRESA AND D.SITUACAO = 'I' AND :SERIE = '6'\n"
        "     AND UPPER(:ESPECIE) = 'NF') X",
        {{"EMPRESA", valor("CODIGO_EMPRESA")}, {"ESPECIE", valor("ESPECIE")},
         {"SERIE", valor("SERIE")}});
    campo("NOTA_ENTRADA")->SetValue(maior);
    data::TQuery sobe(&db);
    sobe.SetSQLText(
        "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :NOTA"
        " WHERE CODIGO_EMPRESA = :EMPRESA AND SEQUENCIA_NOTA < :NOTA");
    sobe.ParamByName("NOTA")->SetValue(maior);
    sobe.ParamByName("EMPRESA")->SetValue(valor("CODIGO_EMPRESA"));
    sobe.ExecSQL();
  }

  // 21. Cattle purchase orders.
  if (flagCat("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1 && det && det->valida_ordem_compra_animais) {
    data::TQuery& oc = *det->qryOrdCompAnimais;
    if (!oc.Active() || oc.IsEmpty()) Para(kMsgOrdemCompraAnimais, mtError);
  }

  // 22. The total.
  if (num("VALOR_TOTAL") < 0) Para(kMsgTotalNegativo, mtWarning);

  // 23. The stamped-document number (companies of country 5860).
  if (Q_ConfigZelta->Active() && !Q_ConfigZelta->IsEmpty() &&
      Num(Q_ConfigZelta->FieldByName("CODIGO_PAIS_EMPRESA")->Value()) == 5860 &&
      !valor("NUMERO_TIMBRADO").IsNull()) {
    data::TQuery t(&db);
    t.SetSQLText(
        "SELECT ID_CONTROLE_TIMBRADO, DATA_VALIDADE FROM (\n"
        "  SELECT T.ID_CONTROLE_TIMBRADO, T.DATA_VALIDADE FROM ZELTA_FIS.CONTROLE_TIMBRADO T\n"
        "   WHERE T.CODIGO_FORNECEDOR = :FORNECEDOR AND T.NUMERO_TIMBRADO = :NUMERO\n"
        "  UNION\n"
        "  SELECT T.ID_CONTROLE_TIMBRADO, T.DATA_VALIDADE FROM ZELTA_FIS.CONTROLE_TIMBRADO T\n"
        "    JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        "    JOIN ZELTA_FIN.CLIENTE C ON C.ID_ENTIDADE = F.ID_ENTIDADE\n"
        "   WHERE C.CODIGO_CLIENTE = :CLIENTE AND T.NUMERO_TIMBRADO = :NUMERO) X\n"
        " ORDER BY DATA_VALIDADE");
    t.ParamByName("FORNECEDOR")->SetValue(valor("CODIGO_FORNECEDOR"));
    t.ParamByName("CLIENTE")->SetValue(valor("CODIGO_CLIENTE"));
    t.ParamByName("NUMERO")->SetAsString(txt("NUMERO_TIMBRADO"));
    t.Open();
    if (t.IsEmpty()) Para(kMsgTimbrado, mtError);
    campo("ID_CONTROLE_TIMBRADO")->SetValue(t.FieldByName("ID_CONTROLE_TIMBRADO")->Value());
    campo("DATA_VALIDADE")->SetValue(t.FieldByName("DATA_VALIDADE")->Value());
  }

  // 24. The expense contract's instalment falls due on the entry date at the latest.
  if (det && det->contrato_despesa == 1 && !valor("ID_CONTRATO").IsNull() &&
      !valor("VENCIMENTO_PARCELA").IsNull() && !valor("DATA_ENTRADA").IsNull() &&
      Dia(valor("VENCIMENTO_PARCELA")) < Dia(valor("DATA_ENTRADA")))
    Para(kMsgContratoVencido, mtError);

  // 25. The user may use the category.
  {
    const rtl::Variant n = escalar(
        "SELECT COUNT(*) FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
        " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND C.ATIVA = 1\n"
        "   AND (NVL(C.UTILIZA_PERMISSAO_USUARIO, 0) = 0\n"
        "     OR (C.UTILIZA_PERMISSAO_USUARIO = 1 AND EXISTS\n"
        "          (SELECT 1 FROM ZELTA_MAT.CATEGORIA_ENTRADA_USUARIO U\n"
        "            WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "              AND U.USERNAME = USER)))",
        {{"CATEGORIA", valor("SEQUENCIAL_CATEGORIA_ENTRADA")}});
    if (Num(n) == 0) Para(kMsgPermissaoCategoria, mtError);
  }

  // 26. The entry date against the physical reception.
  if (aberta && flagCat("POSSUI_RECEPCAO_FISICA") == 1) {
    data::TQuery r(&db);
    r.SetSQLText(
        "SELECT R.ID_RECEPCAO_PRODUTO, R.DATA_RECEPCAO FROM ZELTA_VEN.RECEPCAO_PRODUTO R\n"
        "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
        " WHERE R.TIPO_RECEPCAO = 'N' AND R.NUMERO_NOTA_ENTRADA = :NUMERO AND R.SERIE = :SERIE\n"
        "   AND R.CODIGO_EMPRESA = :EMPRESA AND E.CODIGO_ENTIDADE = :FORNECEDOR\n"
        " ORDER BY R.ID_RECEPCAO_PRODUTO");
    r.ParamByName("NUMERO")->SetValue(valor("NOTA_ENTRADA"));
    r.ParamByName("SERIE")->SetValue(valor("SERIE"));
    r.ParamByName("EMPRESA")->SetValue(valor("CODIGO_EMPRESA"));
    r.ParamByName("FORNECEDOR")->SetValue(valor("CODIGO_FORNECEDOR"));
    r.Open();
    if (!r.IsEmpty() &&
        Dia(valor("DATA_ENTRADA")) != Dia(r.FieldByName("DATA_RECEPCAO")->Value())) {
      const std::string id = Txt(r.FieldByName("ID_RECEPCAO_PRODUTO")->Value());
      const std::string data =
          rtl::FormatDateTime("dd/mm/yyyy", r.FieldByName("DATA_RECEPCAO")->AsDateTime());
      if (Dia(valor("DATA_EMISSAO")) > Dia(r.FieldByName("DATA_RECEPCAO")->Value()))
        Para(
            "Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da "
            "Nota está maior que a Data da Recepção Física das mercadorias! Recepção Física "
            "no. " +
                id + " feita na data: " + data + "! Verifique!",
            mtWarning);
      if (MessageDlg(
              "Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das "
              "mercadorias! Recepção Física no. " +
                  id + " feita na data: " + data +
                  "! Deseja atualizar a Data Entrada da Nota? (S/N)",
              mtInformation, mbYesNo) != mrYes)
        rtl::Abort();
      campo("DATA_ENTRADA")->SetValue(r.FieldByName("DATA_RECEPCAO")->Value());
    }
  }

  // 27. Freight documents name their municipalities.
  if (aberta) {
    const std::string modelo = rtl::Trim(txt("CODIGO_MODELO_DOCUMENTO"));
    const bool frete = modelo == "57" || modelo == "63" || modelo == "67";
    const bool fechadaAoLer = Txt(campo("SITUACAO")->OldValue()) == "F";
    if (frete && (inserindo || fechadaAoLer)) {
      if (valor("ORIGEM_FRETE").IsNull()) Para(kMsgMunicipioOrigem, mtError);
      if (valor("DESTINO_FRETE").IsNull()) Para(kMsgMunicipioDestino, mtError);
    }
  }
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterPost(data::TDataSet& d) {
  TF_Nota_Entrada_Detalhe_Novo* det = F_Nota_Entrada_Detalhe;
  if (det && !d.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->IsNull()) {
    det->DBEdit28->SetEnabled(false);
    det->DBEdit28->SetColor(kCorSomenteLeitura);
    det->b_categoria->SetEnabled(false);
  }
  if (det && !d.FieldByName("CODIGO_EMPRESA")->IsNull()) {
    det->DBEdit5->SetEnabled(false);
    det->DBEdit5->SetColor(kCorSomenteLeitura);
    det->b_empresa->SetEnabled(false);
  }
  if (Txt(d.FieldByName("DESCRICAO_SITUACAO")->Value()) == "FECHADA" &&
      Num(d.FieldByName("IMPRIME_NOTA")->Value()) == 0 &&
      !d.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->IsNull()) {
    data::TQuery u(&Database1());
    u.SetSQLText(
        "UPDATE ZELTA_VEN.BOLETIM_OCORRENCIA_DEV SET SITUACAO = 'I'"
        " WHERE ID_BOLETIM_OCORRENCIA_DEV = :BOLETIM");
    u.ParamByName("BOLETIM")->SetValue(d.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value());
    u.ExecSQL();
  }
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeDelete(data::TDataSet& d) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
  q.ParamByName("N")->SetValue(d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  q.Open();
  if (q.Fields()[0]->AsInteger() > 0) Para(notaentrada::kMsgExclusaoComOrdem, mtError);
}
