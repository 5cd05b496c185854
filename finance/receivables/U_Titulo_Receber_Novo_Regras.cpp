// The save rules of a receivable title: the defaults of a new title, the origins an edit may
// not take, the checks before it is stored and the invoice link and due-date extension after.
// They run inside the detail window's save transaction and commit nothing.
#include "finance/receivables/JanelasFaturamento.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

bool Vazio(const data::TField* f) {
  return f->IsNull() || rtl::Trim(f->AsString()).empty();
}

double Valor(const data::TField* f) {
  return f->IsNull() ? 0.0 : f->AsFloat();
}

[[noreturn]] void Recusa(const std::string& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, {mbOK});
  rtl::Abort();
}

rtl::Variant Escalar(const std::string& sql,
                     std::initializer_list<std::pair<const char*, rtl::Variant>> binds) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  return q.Eof() ? rtl::Variant() : q.Fields()[0]->Value();
}

}  // namespace

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert(data::TDataSet& d) {
  d.FieldByName("CHAVE")->SetAsFloat(
      static_cast<double>(ProximoSequencial("ZELTA_FIN.SQ_TITULO_RECEBER")));
  rtl::Variant empresa = DBLookupComboBox1->KeyValue();
  if (empresa.IsNull() || empresa.AsFloat() == 0) empresa = EmpresaAtual();
  d.FieldByName("CODIGO_EMPRESA")->SetValue(empresa);
  d.FieldByName("CODIGO_EMPRESA_LOCAL")->SetValue(empresa);
  if (!NotaFaturadaExiste() && F_Titulo_Receber_Novo_Detalhe)
    F_Titulo_Receber_Novo_Detalhe->DBEdit11Exit();
  d.FieldByName("ORIGEM")->SetAsString("D");
  d.FieldByName("MANUAL")->SetAsInteger(1);
  d.FieldByName("SITUACAO_APROVACAO")->SetAsString("P");
  d.FieldByName("DESCRICAO_SITUACAO_APROVACAO")->SetAsString("Pendente");
  d.FieldByName("CODIGO_INDICE")
      ->SetValue(BuscaValor("ZELTA_FIS.EMPRESA", "CODIGO_INDICE", "CODIGO_EMPRESA", empresa));
  d.FieldByName("DATA_EMISSAO")->SetAsDateTime(rtl::Date());
  const rtl::Variant especie =
      Escalar("SELECT MAX(CODIGO_ESPECIE) FROM ZELTA_FIN.ESPECIE_TITULO", {});
  d.FieldByName("CODIGO_ESPECIE")->SetValue(especie);
  d.FieldByName("DESCRICAO_ESPECIE_TITULO")
      ->SetValue(BuscaValor("ZELTA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", especie));
  d.FieldByName("VALOR_FECHAMENTO_CAMBIO")->SetAsFloat(0);
  const rtl::Variant cifra = Escalar(
      "SELECT I.CIFRA FROM ZELTA_FIN.INDICE I, ZELTA.CONFIG_ZELTA C"
      " WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL",
      {});
  if (!cifra.IsNull()) d.FieldByName("CIFRA_MOEDA_NACIONAL")->SetValue(cifra);
  d.FieldByName("NUMERO_TITULO_BANCO")->SetAsString(".");
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterEdit(data::TDataSet& d) {
  TDetalheTituloReceber* detalhe = F_Titulo_Receber_Novo_Detalhe;
  if (!detalhe) return;
  for (const char* o : {"F", "T", "A", "M", "O"}) detalhe->OrigemSetEnabled(o, false);
  // A billing title keeps its origin.
  if (detalhe->Showing() && d.FieldByName("ORIGEM")->AsString() == "F")
    for (const char* o : {"D", "P"}) detalhe->OrigemSetEnabled(o, false);
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforePost(data::TDataSet& d) {
  TDetalheTituloReceber* detalhe = F_Titulo_Receber_Novo_Detalhe;
  const bool inserindo = d.State() == data::dsInsert;
  auto campo = [&d](const char* nome) { return d.FieldByName(nome); };

  if (inserindo) campo("MANUAL")->SetAsInteger(campo("ORIGEM")->AsString() == "D" ? 1 : 0);
  campo("SEQUENCIAL_ESPECIE_TITULO")
      ->SetValue(BuscaValor("ZELTA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                            "CODIGO_ESPECIE", campo("CODIGO_ESPECIE")->Value()));
  if (detalhe && detalhe->Q_Parametro) {
    detalhe->Q_Parametro->Close();
    detalhe->Q_Parametro->ParamByName("codigo_empresa")->SetValue(detalhe->EmpresaCampo());
    detalhe->Q_Parametro->Open();
  }
  if (inserindo && campo("ORIGEM")->AsString() == "F" && !FaturamentoNotaSaidaExiste())
    Recusa("Não é possível incluir títulos com a Origem Faturamento!", mtInformation);

  campo("DESCRICAO_TITULO")
      ->SetValue(campo("CODIGO_CLIENTE")->IsNull()
                     ? BuscaValor("ZELTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO",
                                  campo("CODIGO_EMPENHO")->Value())
                     : BuscaValor("ZELTA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE",
                                  campo("CODIGO_CLIENTE")->Value()));

  const int unificado = detalhe ? detalhe->plano_contas_unificado : 0;
  const std::string tipoGrupo =
      Escalar(
          "SELECT G.TIPO FROM ZELTA_GER.EMPENHO E, ZELTA_GER.GRUPO_EMPENHO G"
          " WHERE E.CODIGO_EMPENHO = :EMPENHO"
          " AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO",
          {{"EMPENHO", campo("CODIGO_EMPENHO")->Value()}})
          .AsString();
  if (tipoGrupo != "R" && tipoGrupo != "I")
    Recusa(unificado != 0
               ? "A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não "
                 "Operacionais' !"
               : "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não "
                 "Operacionais' !",
           mtError);

  const bool objetoObrigatorio =
      detalhe && detalhe->Q_Parametro && detalhe->Q_Parametro->Active() &&
      !detalhe->Q_Parametro->IsEmpty() &&
      Valor(detalhe->Q_Parametro->FieldByName("OBRIGATORIO_OBJETO_CUSTO")) == 1;
  const bool objetoVazio = !detalhe || rtl::Trim(detalhe->ObjetoCustoCampo()).empty();
  if (unificado == 1) {
    detalhe->verifica_conta_contabil(campo("CODIGO_EMPENHO")->Value());
    data::TQuery* conta = detalhe->Q_ContaContabil;
    const bool temConta = conta && conta->Active() && !conta->IsEmpty();
    if (temConta && Valor(conta->FieldByName("possui_objeto_custo")) >= 1) {
      if (inserindo && objetoObrigatorio && objetoVazio) {
        ShowMessage("Objeto de Custo Obrigatório");
        rtl::Abort();
      }
      const rtl::Variant objeto = campo("CODIGO_OBJETO_CUSTO")->IsNull()
                                      ? rtl::Variant(0LL)
                                      : campo("CODIGO_OBJETO_CUSTO")->Value();
      const rtl::Variant permitido = Escalar(
          "SELECT COUNT(*) FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO,"
          " ZELTA_GER.OBJETO_CUSTO O"
          " WHERE CO.CODIGO_CONTA_CONTABIL = :CONTA AND CO.CODIGO_OBJETO_CUSTO = :OBJETO"
          " AND O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1",
          {{"CONTA", conta->FieldByName("codigo_conta_contabil")->Value()}, {"OBJETO", objeto}});
      if (permitido.AsInteger() == 0)
        Recusa(
            "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de "
            "Rateio! ",
            mtError);
    }
    if (temConta && Valor(conta->FieldByName("possui_centro_custo")) == 0 &&
        !campo("CODIGO_OBJETO_CUSTO")->IsNull())
      campo("CODIGO_OBJETO_CUSTO")->Clear();
    if (!campo("CODIGO_EMPENHO")->IsNull()) {
      const rtl::Variant valida = Escalar(
          "SELECT COUNT(*) FROM ZELTA_GER.EMPENHO E, ZELTA_FIS.CONTA_CONTABIL C"
          " WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"
          " AND C.CONTA = E.CODIGO_EMPENHO"
          " AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"
          " AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"
          " FROM ZELTA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))",
          {{"EMPENHO", campo("CODIGO_EMPENHO")->Value()},
           {"EMPRESA", campo("CODIGO_EMPRESA")->Value()}});
      if (valida.AsInteger() == 0)
        Recusa(
            "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
            "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ",
            mtError);
    }
  } else if (inserindo && objetoObrigatorio && objetoVazio) {
    ShowMessage("Objeto de Custo Obrigatório");
    rtl::Abort();
  }

  campo("TIPO_COBRANCA")
      ->SetValue(BuscaValor("ZELTA_FIN.ESPECIE_COBRANCA", "TIPO", "ID_ESPECIE_COBRANCA",
                            campo("ID_ESPECIE_COBRANCA")->Value()));
  if (detalhe) {
    detalhe->ValidaContaCorrente();
    detalhe->ContaCorrespondenteSetVisible(!campo("SEQ_CONTA_CORRESPONDENTE")->IsNull());
  }

  const rtl::Variant adiantamento = Escalar(
      "SELECT ID_ADIANTAMENTO_FORNECEDOR FROM ZELTA_FIN.ADIANTAMENTO_RESARCIMENTO"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE",
      {{"CHAVE", campo("CHAVE")->Value()}});
  if (!adiantamento.IsNull()) id_adiantamento_fornecedor = adiantamento.AsFloat();
  if (id_adiantamento_fornecedor != 0) {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT ROUND(NVL((SELECT SUM(V.VALOR_PAGO) FROM ZELTA_MAT.VENCIMENTOS_NOTA V"
        "                   WHERE V.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR), 0), 2)"
        " VALOR_PAGO,\n"
        "       ROUND(NVL((SELECT SUM(T.VALOR) FROM ZELTA_FIN.ADIANTAMENTO_RESARCIMENTO R,"
        "                  ZELTA_FIN.TITULO_RECEBER T"
        "                   WHERE R.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR"
        "                     AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"
        "                     AND T.SEQUENCIAL_TITULO_RECEBER <> :CHAVE), 0), 2) TOTAL_TITULO,\n"
        "       A.VALOR_ADIANTAMENTO, A.DATA_CRIACAO\n"
        "  FROM ZELTA_FIN.ADIANTAMENTO_FORNECEDOR A WHERE A.ID_ADIANTAMENTO_FORNECEDOR = :ID");
    q.ParamByName("CHAVE")->SetValue(campo("CHAVE")->Value());
    q.ParamByName("ID")->SetAsFloat(id_adiantamento_fornecedor);
    q.Open();
    if (!q.Eof()) {
      using rtl::RoundDecimal;
      using rtl::TieBreak;
      const double pago = Valor(q.FieldByName("VALOR_PAGO"));
      const double outros = Valor(q.FieldByName("TOTAL_TITULO"));
      const double total = RoundDecimal(pago + outros, 2, TieBreak::HalfEven);
      const double valor = Valor(campo("VALOR"));
      const double limite =
          RoundDecimal(Valor(q.FieldByName("VALOR_ADIANTAMENTO")), 2, TieBreak::HalfEven);
      if (RoundDecimal(valor + total, 2, TieBreak::HalfEven) > limite)
        Recusa(
            "Este título pertence a um Adiantamento de Fornecedores do dia " +
                rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss",
                                    q.FieldByName("DATA_CRIACAO")->AsDateTime()) +
                ".A somatória dos ressarcimentos: " + rtl::FormatFloat("####0.00", valor + outros) +
                " com valor compensado :" + rtl::FormatFloat("####0.00", pago) +
                ", ultrapassa o valor do adiantamento:" +
                rtl::FormatFloat("####0.00", Valor(q.FieldByName("VALOR_ADIANTAMENTO"))) +
                ". Por Favor, verifique!",
            mtInformation);
    }
  }

  struct TEntidade {
    const char* codigo;
    const char* nome;
    const char* tabela;
    const char* chave;
    const char* mensagem;
  };
  static constexpr TEntidade kEntidades[] = {
      {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "ZELTA_FIN.CLIENTE", "CODIGO_CLIENTE",
       "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! "},
      {"CODIGO_CLIENTE_EMITENTE", "EMITENTE", "ZELTA_FIN.CLIENTE", "CODIGO_CLIENTE",
       "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! "},
      {"CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE", "ZELTA_FIN.REPRESENTANTE",
       "CODIGO_REPRESENTANTE",
       "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! "},
  };
  for (const TEntidade& e : kEntidades) {
    const data::TField* codigo = campo(e.codigo);
    if (codigo->IsNull() || codigo->AsFloat() == 0 || Vazio(campo(e.nome))) continue;
    const rtl::Variant entidade = BuscaValor(e.tabela, "ID_ENTIDADE", e.chave, codigo->Value());
    if (entidade.IsNull() || EntidadeAtiva(entidade.AsInteger()) != 1) Recusa(e.mensagem, mtError);
  }

  if (!ValidaDataEmissao(d)) rtl::Abort();

  if (campo("ORIGEM")->AsString() != "F") {
    if (Vazio(campo("USUARIO_APROVA")) && !Vazio(campo("USUARIO_CRIACAO")))
      campo("USUARIO_APROVA")->SetValue(campo("USUARIO_CRIACAO")->Value());
    if (campo("DATA_APROVA")->IsNull() && !campo("DATA_CRIACAO")->IsNull())
      campo("DATA_APROVA")->SetValue(campo("DATA_CRIACAO")->Value());
  }
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterPost(data::TDataSet& d) {
  id_adiantamento_fornecedor = 0;
  if (NotaFaturadaExiste() && !avulsa) {
    // The link needs the title row in the database.
    Q_Titulo_Receber->ApplyUpdates();
    Q_Titulo_Receber->CommitUpdates();
    const TNotaFaturadaAtual nota = NotaFaturadaAtual();
    // Without a current invoice (an empty list) there is nothing to link: a link without an
    // invoice would put the title on the titles tab of every invoice without an order.
    if (!nota.sequencial_nota_saida.IsNull()) {
      data::TQuery q(&Database1());
      q.SetSQLText(
          "UPDATE ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER SET SEQUENCIAL_PEDIDO = :PEDIDO"
          " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO AND SEQUENCIAL_NOTA_SAIDA = :NOTA");
      q.ParamByName("PEDIDO")->SetValue(nota.sequencial_pedido);
      q.ParamByName("TITULO")->SetValue(d.FieldByName("CHAVE")->Value());
      q.ParamByName("NOTA")->SetValue(nota.sequencial_nota_saida);
      q.ExecSQL();
      if (q.RowsAffected() == 0) {
        q.SetSQLText(
            "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
            " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)"
            " VALUES (ZELTA_FIN.SQ_RELACIONAMENTO_TITULO_RECEB.NEXTVAL, :TITULO, :PEDIDO, :NOTA)");
        q.ParamByName("PEDIDO")->SetValue(nota.sequencial_pedido);
        q.ParamByName("TITULO")->SetValue(d.FieldByName("CHAVE")->Value());
        q.ParamByName("NOTA")->SetValue(nota.sequencial_nota_saida);
        q.ExecSQL();
      }
    }
  }
  TDetalheTituloReceber* detalhe = F_Titulo_Receber_Novo_Detalhe;
  if (detalhe) {
    const rtl::Variant replicacao = LeConfiguracao("UTILIZA_REPLICACAO_DADOS");
    if (!replicacao.IsNull() && replicacao.AsInteger() == 1 &&
        !d.FieldByName("CODIGO_EMPRESA")->IsNull())
      detalhe->BloqueiaEmpresa();
    detalhe->old_banco = d.FieldByName("CODIGO_BANCO")->Value();
    detalhe->old_conta = d.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value();
  }

  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT ZELTA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:EMPRESA, :VENCIMENTO) FROM DUAL");
  q.ParamByName("EMPRESA")->SetValue(d.FieldByName("CODIGO_EMPRESA_LOCAL")->Value());
  q.ParamByName("VENCIMENTO")->SetDataType(data::ftDateTime);
  q.ParamByName("VENCIMENTO")->SetValue(d.FieldByName("DATA_VENCIMENTO")->Value());
  q.Open();
  const rtl::Variant prorrogado = q.Fields()[0]->Value();
  const rtl::Variant vencimento = d.FieldByName("DATA_VENCIMENTO")->Value();
  if (prorrogado.IsNull() || vencimento.IsNull()) return;
  if (rtl::DateOf(prorrogado.AsDateTime()) == rtl::DateOf(vencimento.AsDateTime())) return;
  if (d.State() == data::dsBrowse) d.Edit();
  d.FieldByName("DATA_VENCIMENTO")->SetAsDateTime(rtl::DateOf(prorrogado.AsDateTime()));
  Q_Titulo_Receber->ApplyUpdates();
  Q_Titulo_Receber->CommitUpdates();
}

bool TF_Titulo_Receber_Novo::habilitarDataEmissao(data::TDataSet& dataSet) {
  return dataSet.State() == data::dsInsert &&
         dataSet.FieldByName("ORIGEM")->AsString().starts_with("D") &&
         DiasEmissaoTituloAvulso() > 0;
}

int TF_Titulo_Receber_Novo::DiasEmissaoTituloAvulso() {
  return ::DiasEmissaoTituloAvulso();
}

bool TF_Titulo_Receber_Novo::ValidaDataEmissao(data::TDataSet& dataSet) {
  if (!habilitarDataEmissao(dataSet)) return true;
  const int dias = DiasEmissaoTituloAvulso();
  const rtl::TDateTime hoje = rtl::Date();
  const data::TField* emissao = dataSet.FieldByName("DATA_EMISSAO");
  const rtl::TDateTime data =
      emissao->IsNull() ? rtl::TDateTime(0) : rtl::DateOf(emissao->AsDateTime());
  if (!emissao->IsNull() && data >= hoje - dias && data <= hoje) {
    if (F_Titulo_Receber_Novo_Detalhe) F_Titulo_Receber_Novo_Detalhe->BloqueiaDataEmissao();
    return true;
  }
  Application->MessageBox("Data de Emissão não permitida!\r Informe uma data entre " +
                              rtl::DateToStr(hoje - dias) + " e " + rtl::DateToStr(hoje),
                          "Atenção", MB_OK | MB_ICONWARNING);
  return false;
}
