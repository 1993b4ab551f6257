package com.tesmo.pay.model;

public class User {
    public String getUid() { return "42"; }
    public String getNickName() { return "小鸭🦆"; }
    public String getUserName() { return "duck"; }
    public String getAccessToken() { return "token"; }
    public long getExpiredAt() { return 1L << 40; }
}
