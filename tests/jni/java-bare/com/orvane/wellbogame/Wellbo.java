package com.orvane.wellbogame;

/** An activity without any of the methods the library looks for. */
public class Wellbo {
}
